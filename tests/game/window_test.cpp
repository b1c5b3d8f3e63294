/*
 * Runs the built program on a virtual X display and works it with xdotool, as a player would with
 * mouse and keyboard. Where to click is asked of a second, windowless game in the test itself,
 * which must stand on the same screen at the same size as the real one. What the clicks did is
 * read from the program's save file. A click's position is therefore worked out first, and only
 * then is the windowless game moved on.
 */
#include "engine/platform/window.h"

#include <fmt/core.h>

#include <csignal>
#include <thread>

#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "playtest/reach.h"
#include "save/keys/player.h"
#include "save/save_file.h"
#include "support/play.h"
#include "support/process.h"

namespace corvane {
namespace {

// The real program in a real window. The windowless game of the fixture tells where its controls are.
class RealWindow : public test::Play {
protected:
    // The ASSERT leaves only this helper, so a test goes on after a failed command, with the
    // failure recorded. The list is taken by value because the program's name is put in front.
    void xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        ASSERT_EQ(test::Process(arguments, environment).finish(), 0);
    }

    // Relative to the window, which is the one that `search` finds.
    std::vector<std::string> clickOn(std::string_view target) {
        return clickAt(playtest::reach(game->engine().scene().ui(), target, {}).point);
    }

    // Where the slider's knob stands at that value.
    std::vector<std::string> clickOnSlider(std::string_view target, int value) {
        // The cast is unchecked, so the target must name a slider. knobAt() answers in the
        // slider's own coordinates, which toScreen() turns into the screen's.
        const auto& slider = static_cast<Slider&>(*playtest::reach(game->engine().scene().ui(), target, {}).control);
        return clickAt(slider.toScreen() * slider.knobAt(value));
    }

    std::vector<std::string> clickAt(Vec2 units) {
        // Widgets are placed in units but xdotool counts pixels. The scale comes from
        // options.screen, which must match the real window's size.
        const Vec2 at = units * options.screen.pixelsPerUnit();
        return {"search",
                "--name",
                "^Corvane$",
                "mousemove",
                "--window",
                "%1",
                fmt::format("{:.0f}", at.x),
                fmt::format("{:.0f}", at.y),
                "click",
                "1"};
    }

    std::optional<int> stored(IntKey key) {
        // Until the program has made its first save there is nothing to open, and the answer is
        // the same as for a key not yet stored.
        if (!exists(saveFolder / "save.db")) return std::nullopt;
        SaveFile save(saveFolder);
        return save.settings().has(key) ? std::optional(save.settings().get(key)) : std::nullopt;
    }

    template <class Action>
    bool repeatUntilStored(IntKey key, Action action, std::optional<int> value = std::nullopt) {
        // At least a minute in all. The action is repeated because a click may come before the
        // program is ready for it, so it must do no harm when done again.
        for (int attempt = 0; attempt < 300; ++attempt) {
            action();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // `now` tests whether something is stored, not whether it is nonzero: a stored 0
            // counts, and is what the muting below waits for.
            if (const auto now = stored(key); now && (!value || now == value)) return true;
        }
        return false;
    }

    DesktopRect windowRect() {
        test::Process geometry({"xdotool", "search", "--name", "^Corvane$", "getwindowgeometry", "--shell", "%1"},
                               environment);
        DesktopRect rect;
        const std::pair<const char*, int*> fields[] = {
            {"X=", &rect.x}, {"Y=", &rect.y}, {"WIDTH=", &rect.width}, {"HEIGHT=", &rect.height}};
        // Each line reads like WIDTH=1440: what follows the field's name is the number, and lines
        // with other names are passed over.
        while (const auto line = geometry.readLine()) {
            for (const auto& [field, value] : fields) {
                if (line->starts_with(field)) *value = std::stoi(line->substr(std::string_view(field).size()));
            }
        }
        return rect;
    }

    // The window takes its place, and the windowless game takes its size.
    bool becomes(const DesktopRect& wanted) {
        // Moving and resizing take effect some time after the request, so the window is given
        // about ten seconds.
        for (int attempt = 0; attempt < 100 && windowRect() != wanted; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // Both are set, since clickAt() scales by the options while the layout comes from the
        // engine.
        options.screen = {wanted.width, wanted.height};
        game->engine().resize(options.screen);
        return windowRect() == wanted;
    }

    test::TempFolder home;
    std::filesystem::path saveFolder = home.path() / "corvane";
    // Xvfb picks a free display number and writes it to its output once it is up. The environment
    // below reads that line, so it must be declared after the display.
    test::Process display{{"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"}};
    std::vector<std::string> environment{"DISPLAY=:" + display.readLine().value_or("none"),
                                         "XDG_DATA_HOME=" + home.path().string(),
                                         "SDL_VIDEODRIVER=x11",
                                         "ALSOFT_DRIVERS=null",
                                         "DBUS_SESSION_BUS_ADDRESS=disabled:",
                                         "ASAN_OPTIONS=detect_leaks=0"};  // the graphics driver's
};

TEST_F(RealWindow, StartsResizesTakesClicksAndQuits) {
    test::Process corvane({test::buildFolder() / "corvane"}, environment);
    // The first stored key shows that the program is up and holds its save folder, which the
    // second copy then finds taken.
    ASSERT_TRUE(repeatUntilStored(keys::newUser, [] {}));
    EXPECT_EQ(test::Process({test::buildFolder() / "corvane"}, environment).finish(), 1) << "a second copy";

    options.screen = {1024, 768};
    game->engine().resize(options.screen);
    xdotool({"search", "--name", "^Corvane$", "windowsize", "--sync", "%1", "1024", "768"});

    // The settings store the steering type when they first open.
    const auto closeWelcome = clickOn("hidePopup");
    game->tap("hidePopup");
    const auto openSettings = clickOn("Settings");
    EXPECT_TRUE(repeatUntilStored(keys::steeringType, [&] {
        xdotool(closeWelcome);
        xdotool(openSettings);
    }));
    EXPECT_EQ(corvane.stop(SIGTERM), 0);
}

TEST_F(RealWindow, OpensToFitTheDisplayAndTakesClicksInAndOutOfFullScreen) {
    test::Process corvane({test::buildFolder() / "corvane"}, environment);
    ASSERT_TRUE(repeatUntilStored(keys::newUser, [] {}));
    // The width limits: nine tenths of 1600 are 1440, or 90 times 16, so the height is 90 times 9.
    // The margins are (1600 - 1440) / 2 = 80 and (1200 - 810) / 2 = 195.
    const DesktopRect windowed{80, 195, 1440, 810};
    EXPECT_TRUE(becomes(windowed)) << "nine tenths of 1600 wide, centred";

    xdotool({"search", "--name", "^Corvane$", "windowfocus", "%1", "key", "F11"});
    ASSERT_TRUE(becomes({0, 0, 1600, 1200}));
    const auto closeWelcome = clickOn("hidePopup");
    game->tap("hidePopup");
    const auto openSettings = clickOn("Settings");
    // Follows the real game into the settings, where the audio slider is looked up below.
    game->tap("Settings");
    EXPECT_TRUE(repeatUntilStored(keys::steeringType, [&] {
        xdotool(closeWelcome);
        xdotool(openSettings);
    }));

    xdotool({"search", "--name", "^Corvane$", "windowfocus", "%1", "key", "alt+Return"});
    ASSERT_TRUE(becomes(windowed)) << "where it was";
    // Makes sure that the 0 awaited below comes from the click. A key not stored yet passes too.
    ASSERT_NE(stored(keys::audioOn), 0);
    const auto mute = clickOnSlider("audioSlider", 0);
    EXPECT_TRUE(repeatUntilStored(
        keys::audioOn, [&] { xdotool(mute); }, 0));
    EXPECT_EQ(corvane.stop(SIGTERM), 0);
}

}  // namespace
}  // namespace corvane
