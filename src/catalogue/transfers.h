#pragma once

#include <string_view>

namespace corvane {

class Settings;

// Gives every car of the carset its own driver, team, manufacturer and number back.
void eraseTransfers(Settings& settings, std::string_view carset);

}  // namespace corvane
