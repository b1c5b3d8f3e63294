#pragma once

#include <optional>
#include <string_view>

namespace corvane {

enum class DriverType { Intimidator, Strategist, Closer, Legend, Rookie, Pusher, Dominator, Blocker };

// "Intimidator"
std::string_view driverTypeName(DriverType type);
// "Intim."; empty for no type.
std::string_view shortenedType(std::optional<DriverType> type);
// None unless the text is exactly a type's full name.
std::optional<DriverType> parseDriverType(std::string_view name);

}  // namespace corvane
