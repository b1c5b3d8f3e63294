#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/texture.h"

// All that changes the mods folder. Names and files come from outside: whatever is refused or fails leaves the folder
// as it was, and answers the alert that says why.
namespace corvane {

class ModData;
class Settings;

// Of the folders that the game makes. A configuration may name a shorter one.
inline constexpr int modKeyLength = 5;

struct ModAlert {
    std::string title;
    std::string text;
    TexturePtr picture;  // the one that was installed
};

struct ListedMod {
    std::string folder;
    std::string name = "?";
    std::string author = "?";
    std::string content = "C0,P0";
    bool usable = false;
};

// Stores the usable ones in "ModsList", and deletes any folder that bears a built-in carset's key.
std::vector<ListedMod> listMods(ModData& mods, Settings& settings);

// The typed name is put in lower case, and cut or padded with "x" to modKeyLength. Success needs no alert.
std::optional<ModAlert> createModFolder(ModData& mods, std::string_view typedName);
// Of a link, only the link is deleted.
std::optional<ModAlert> deleteModFolder(ModData& mods, std::string_view typedName);

ModAlert writeJSONToFolder(ModData& mods, const std::filesystem::path& picked);
ModAlert writeImageToFolder(ModData& mods, const std::filesystem::path& picked);

}  // namespace corvane
