/*
 * Splits, joins, trims, parses and decodes text independently of the locale. The UTF-8 functions
 * walk through takeCharacter, which shortens the view it is given by one character, or by one byte
 * at an invalid sequence, so their loops reach the end of any input. The number parsers share
 * parseNumber. The views that split, trim and firstCharacters answer point into the caller's text,
 * which must outlive them.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace corvane {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, where stripping it
    // would let -5 through.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end refuses trailing text such as the "px" of "12px".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a piece even when empty, so an empty text gives one empty
    // piece.
    pieces.push_back(text);
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on after each match and does not revisit inserted text: "aaa" with "aa" to
    // "b" gives "ba". An empty `from` would match at 0 forever, so it leaves the text as it is.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    const auto value = parseNumber<float>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ordinal(int number) {
    constexpr const char* suffixes[] = {"th", "st", "nd", "rd"};
    const int last = number % 10;
    // The tens digit is 1 for 11 to 13 and for 111, which take "th" despite their last digit.
    const bool teen = number % 100 / 10 == 1;
    return std::to_string(number) + suffixes[last >= 1 && last <= 3 && !teen ? last : 0];
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Until the whole sequence has been checked only the lead byte is removed, so after a failure
    // the next call starts at the byte behind it.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following) return replacementCharacter;
    // Keeps the lead's payload bits: five, four or three for one, two or three following bytes. E2
    // 82 AC starts with 2, then becomes 0x82 and 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return replacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    // The lowest character each length may encode, indexed by `following`; a smaller one is an
    // overlong form.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < smallest[following] || character > 0x10FFFF || surrogate) return replacementCharacter;
    text.remove_prefix(following);
    return character;
}

int countCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
}

std::string_view firstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeCharacter(rest);
    // The bytes taken are the difference in length, so the cut falls between characters.
    return text.substr(0, text.size() - rest.size());
}

std::string validUtf8(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::string_view before = text;
        // A genuine U+FFFD also lands in the replacement branch, which writes the same three bytes
        // back.
        const bool valid = takeCharacter(text) != replacementCharacter;
        result += valid ? before.substr(0, before.size() - text.size()) : "\xEF\xBF\xBD";
    }
    return result;
}

}  // namespace corvane
