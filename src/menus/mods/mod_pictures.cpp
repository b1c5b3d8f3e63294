/*
 * Works out from a picked picture's file name which mod, car and paint it is for, and builds the
 * name to store it under. parseModPictureName goes by length: more than 13 characters means an alt
 * paint, exactly 13 may be a badge, and the rest are liveries. A name that does not fit yields a
 * text for the player instead of a ModPicture.
 */
#include "menus/mods/mod_pictures.h"

#include <fmt/core.h>

#include "catalogue/car_names.h"
#include "engine/core/text.h"
#include "menus/mods/mod_folders.h"

namespace corvane {
namespace {

// As in "mymod-abc.png": five for the key, one separator, three for the code and four for ".png".
constexpr int badgeNameLength = 13;
constexpr int badgeCodeLength = 3;
constexpr std::string_view altWord = "alt";

// Gives the whole text if the mark is not in it.
std::string_view before(std::string_view text, std::string_view mark) {
    return text.substr(0, text.find(mark));
}

// Drops six characters without looking at the sixth, so "mymod_43.png" and "mymod-43.png" both
// leave "43.png". A shorter name leaves nothing.
std::string_view afterKeyAndSeparator(std::string_view name) {
    return name.substr(firstCharacters(name, modKeyLength + 1).size());
}

}  // namespace

std::string ModPicture::fileName() const {
    if (kind == Kind::Badge) return fmt::format("{}-{}.png", key, code);
    return fmt::format("{}-{}{}.png", key, carNum, paintSuffix(alt, false));
}

std::variant<ModPicture, std::string> parseModPictureName(std::string_view pickedName) {
    const int length = countCharacters(pickedName);
    // rest, number and altText are views into this string, so it must stay alive and unchanged
    // until the end.
    const std::string name = length < badgeNameLength ? toLower(pickedName) : std::string(pickedName);
    const std::string_view rest = afterKeyAndSeparator(name);
    std::string_view number = before(rest, ".");
    ModPicture picture{.key = toLower(firstCharacters(name, modKeyLength))};

    // A car with a three-digit number has a name as long as a badge's.
    if (length == badgeNameLength && countCharacters(number) == badgeCodeLength && !parseInt(number)) {
        picture.kind = ModPicture::Kind::Badge;
        picture.code = toUpper(number);
        return picture;
    }

    if (length > badgeNameLength) {
        // For "mymod-43alt1.png" rest is "43alt1.png": the alt text is "1" and the car number
        // "43".
        const std::size_t word = rest.rfind(altWord);
        const std::string_view altText =
            before(word == std::string_view::npos ? std::string_view(name) : rest.substr(word + altWord.size()), ".");
        picture.kind = ModPicture::Kind::AltPaint;
        // A text that is no number falls back to stockPaint, which the next test refuses along
        // with numbers above maxAlt.
        picture.alt = parseInt(altText).value_or(stockPaint);
        if (picture.alt <= stockPaint || picture.alt > maxAlt) {
            return fmt::format(
                "File {} is not in the correct alt paint format. Invalid alt paint number: {}.\n\n"
                "Example: cup15-43alt1.png",
                name, altText);
        }
        number = before(rest, altWord);
    }

    const std::optional<int> carNum = parseInt(number);
    if (!carNum) {
        return fmt::format("File {} is not in the correct format. Invalid car number: {}.\n\nExample: cup15-43.png",
                           name, number);
    }
    picture.carNum = *carNum;
    return picture;
}

}  // namespace corvane
