#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "playtest/driver.h"
#include "save/settings.h"
#include "support/temp_folder.h"

namespace corvane::test {

// A test that plays the game from a new installation: put a save in place, tap, look at the texts and the keys.
// A tap that fails throws, which fails the test.
class Play : public testing::Test {
protected:
    Play() { restart(); }

    // Quits the game and starts it again on the same data folder, with `options` as they are now.
    void restart();

    Settings& settings() const { return game->settings(); }
    // Whether this very text is on screen; `mentions` looks for it inside the texts.
    bool shows(std::string_view text, std::string_view within = {}) const;
    bool mentions(std::string_view fragment, std::string_view within = {}) const;
    // Whether a control of that name or caption would answer a tap.
    bool offers(std::string_view target) const;
    // Closes the alert popup if it is up.
    void dismissAlert();

    TempFolder folder;
    playtest::Options options{.programFolder = buildFolder(), .dataFolder = folder.path()};
    std::unique_ptr<playtest::Driver> game;
};

}  // namespace corvane::test
