#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout. A byte that is not valid UTF-8 counts as one character, U+FFFD.
namespace corvane {

// Every piece between separators, empty ones included. The pieces point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// These two change ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

// A whole decimal number with an optional sign and optional white space around it; none for anything else, and for
// a number that does not fit.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
// Likewise a finite decimal number, with "." as its point.
std::optional<float> parseFloat(std::string_view text);

// "1st", "12th", "53rd", "111th".
std::string ordinal(int number);

// Removes the first character from a text that is not empty, and answers it.
char32_t takeCharacter(std::string_view& text);
int countCharacters(std::string_view text);
// At most the first `count` characters.
std::string_view firstCharacters(std::string_view text, int count);
// The text with U+FFFD in place of each invalid byte.
std::string validUtf8(std::string_view text);

}  // namespace corvane
