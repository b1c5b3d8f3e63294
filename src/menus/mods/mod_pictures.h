#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace corvane {

// What a picture is for, which its file name tells: "mymod-43.png", "mymod-43alt1.png" or "mymod-ABC.png".
struct ModPicture {
    enum class Kind { Livery, AltPaint, Badge };

    Kind kind = Kind::Livery;
    std::string key;
    int carNum = 0;
    int alt = 0;
    std::string code;

    // The name under which ModData looks for it, whatever the case and the separator of the picked one.
    std::string fileName() const;
};

// The picture, or a text that tells the player what is wrong with the name.
std::variant<ModPicture, std::string> parseModPictureName(std::string_view name);

}  // namespace corvane
