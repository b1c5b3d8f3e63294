/*
 * Builds the texts that name cars, paints and pictures, and reads some of them back. The parsers
 * work from the end of the text: they strip the paint suffix, split what is left into carset and
 * digits, and let parseCar make the final check. A change to a builder's format therefore needs
 * the same change in its parser.
 */
#include "catalogue/car_names.h"

#include <fmt/core.h>

#include "engine/core/text.h"

namespace corvane {
namespace {

constexpr std::size_t builtInKeyLength = 5;
constexpr std::string_view liveryWord = "livery";

// Shortens the caller's view only on a match, so a failed try leaves the text as it was for the
// next one.
bool takeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

// Removes a closing `word` and alt number from the text and answers that number; stockPaint when there is none.
int takeAlt(std::string_view& text, std::string_view word) {
    // A number above maxAlt is not half read: "alt12" ends with none of "alt1" to "alt9", so it
    // stays in the text and parseCar later rejects "48alt12" as digits.
    for (int alt = 1; alt <= maxAlt; ++alt) {
        if (takeSuffix(text, fmt::format("{}{}", word, alt))) return alt;
    }
    return stockPaint;
}

std::optional<CarId> parseCar(std::string_view carset, std::string_view digits) {
    // Checked before the conversion, so that signs, spaces and leftover suffixes are refused
    // whatever parseInt would accept.
    if (carset.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const auto number = parseInt(digits);
    if (!number || *number >= carNumberCount) return std::nullopt;
    return CarId{std::string(carset), *number};
}

}  // namespace

std::string carKey(const CarId& car) {
    return fmt::format("{}{}", car.carset, car.number);
}

std::optional<CarId> parseCarKey(std::string_view key) {
    // A key of five characters or fewer has no digits after the carset.
    if (key.size() <= builtInKeyLength) return std::nullopt;
    return parseCar(key.substr(0, builtInKeyLength), key.substr(builtInKeyLength));
}

std::string paintSuffix(int alt, bool blank) {
    const std::string suffix = blank ? "blank" : "";
    // Blank comes before the alt number, and parseLiveryName relies on that order.
    return alt == stockPaint ? suffix : fmt::format("{}alt{}", suffix, alt);
}

std::string liveryName(const CarId& car, int alt) {
    return fmt::format("{}{}{}{}", car.carset, liveryWord, car.number, paintSuffix(alt, false));
}

std::string blankLiveryName(const CarId& car, int alt) {
    return liveryName(car) + paintSuffix(alt, true);
}

std::optional<PaintId> parseLiveryName(std::string_view name) {
    // The alt number is last, so it must go first: "cup20livery48blankalt1" becomes
    // "cup20livery48blank", then "cup20livery48". Whether "blank" was there is not kept, so both
    // variants of a picture give the same PaintId.
    const int alt = takeAlt(name, "alt");
    takeSuffix(name, "blank");
    // Searches from the end, so a mod's carset key may itself contain the word.
    const std::size_t word = name.rfind(liveryWord);
    if (word == std::string_view::npos) return std::nullopt;
    const auto car = parseCar(name.substr(0, word), name.substr(word + liveryWord.size()));
    if (!car) return std::nullopt;
    return PaintId{*car, alt};
}

std::string altUnlockStem(const PaintId& paint) {
    return fmt::format("{}Alt{}", carKey(paint.car), paint.alt);
}

std::optional<PaintId> parseAltPaintId(std::string_view id) {
    int alt = takeAlt(id, "alt");
    if (alt == stockPaint) alt = takeAlt(id, "Alt");
    // Dropping the word brings the resource form down to a car key: "cup20livery48" becomes
    // "cup2048", which splits into cup20 and 48.
    const auto car = parseCarKey(replaceAll(id, liveryWord, ""));
    if (!car || alt == stockPaint) return std::nullopt;
    return PaintId{*car, alt};
}

std::string numberDecalName(int number) {
    return carsetNumberName({"cup20", number});
}

std::string carsetNumberName(const CarId& car) {
    return fmt::format("{}num{}", car.carset, car.number);
}

std::string manufacturerIconName(std::string_view code) {
    return fmt::format("Icons/manu-{}", code);
}

std::string rarityIconName(int rarity) {
    return fmt::format("Icons/{}-star", rarity);
}

}  // namespace corvane
