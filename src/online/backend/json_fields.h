#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

// Reading JSON that came from outside. Anything may be missing or of the wrong type; none of these throws.
namespace corvane {

using Json = nlohmann::json;

// A value that is no object when the text is not JSON.
Json parseJson(std::string_view text);
// Bytes that are not UTF-8 are replaced.
std::string toText(const Json& value);

// Each answers null, or none, when `object` is no object, lacks the field, or has it in another type.
const Json* objectField(const Json& object, std::string_view name);
const Json* arrayField(const Json& object, std::string_view name);
std::optional<std::string> textField(const Json& object, std::string_view name);
std::optional<int> intField(const Json& object, std::string_view name);

}  // namespace corvane
