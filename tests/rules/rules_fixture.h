#pragma once

#include <gmock/gmock.h>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "save/settings.h"
#include "support/temp_folder.h"

namespace corvane::test {

// An empty save and the car catalogue over it.
class RulesTest : public testing::Test {
protected:
    // The mod "mymod": numbers 12, 7, 12 again and 300, in that order.
    void installMod() {
        modsFolder.write("mymod/mymod.json", R"({"modName": "Mine", "modFolder": "mymod", "drivers": [
            {"carNum": 12, "carDriver": "Ames", "carTeam": "AAA", "carManufacturer": "FRD", "carRarity": 2},
            {"carNum": 7, "carDriver": "Bell", "carTeam": "BBB", "carManufacturer": "CHV", "carRarity": 1},
            {"carNum": 12, "carDriver": "Cole"}, {"carNum": 300, "carDriver": "Dunn"}]})");
    }

    TempFolder modsFolder;
    Settings settings;
    ModData mods{settings, modsFolder.path()};
    DriverNames cars{settings, mods};
};

}  // namespace corvane::test
