/*
 * Gives the catalogue tests a common start: a temporary folder, empty settings, and the two
 * readers that answer from them. Helpers replace the mod's configuration or add pictures during a
 * test.
 */
#pragma once

#include <gmock/gmock.h>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "engine/gfx/texture.h"
#include "save/keys/car.h"
#include "save/settings.h"
#include "support/temp_folder.h"

namespace corvane::test {

// An empty save and one installed mod, "modaa", whose cars carry the numbers 43, 7 and 43 again.
class CatalogueTest : public testing::Test {
protected:
    CatalogueTest() {
        // Other tests rely on the odd values here: the padded " -34 " reads as -34, rarity 5 falls
        // back to 1, and the last driver has neither name nor team.
        writeConfig(R"({
            "modName": "Dirt Kings 1984", "modPhysics": "OpenWheelRacer", "unknown": [1, {}],
            "modNumberPosition": " -34 ", "modNumberScale": "0.85", "modNumberRotation": "270",
            "drivers": [
                {"carNum": 43, "carDriver": "Åsa Öströmsdóttir", "carRarity": 4, "carTeam": "abcd",
                 "carManufacturer": "ford", "carType": "Closer"},
                {"carNum": 7, "carDriver": "Pike", "carRarity": 5, "carManufacturer": "tyt", "carType": "Strat"},
                {"carNum": 43, "carType": "Pusher"}
            ],
            "series": [
                {"seriesName": "Mud Cup", "seriesDescription": "Slide.", "seriesTracklist": "1,8", "seriesImage": "cup"},
                {"seriesImage": "../secret"}
            ]})");
    }

    void writeConfig(std::string_view json) const { folder.write("Mods/modaa/modaa.json", json); }
    // Tests tell pictures apart by their width.
    void writePicture(const std::string& name, int width) const {
        folder.write("Mods/modaa/" + name, encodePng(Image(width, 1, colors::white)));
    }
    // No texture gives 0, which no picture written with a positive width can match.
    static int widthOf(const TexturePtr& texture) { return texture ? texture->image().width : 0; }

    // The order of these members matters: mods is built from settings and folder, and cars from
    // settings and mods. The constructor body then writes the configuration, after both readers
    // exist.
    TempFolder folder;
    Settings settings;
    ModData mods{settings, folder.path() / "Mods"};
    DriverNames cars{settings, mods};
};

}  // namespace corvane::test
