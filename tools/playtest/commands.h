#pragma once

#include <string>
#include <string_view>

namespace corvane::playtest {

class Driver;

// Carries out one line of the protocol in docs/playtest.md and answers one line, without its line break.
std::string answer(Driver& driver, std::string_view line);

}  // namespace corvane::playtest
