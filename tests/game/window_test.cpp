#include <fmt/core.h>

#include <csignal>
#include <thread>

#include "engine/scene/scene.h"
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
    void xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        ASSERT_EQ(test::Process(arguments, environment).finish(), 0);
    }

    // Relative to the window, which is the one that `search` finds.
    std::vector<std::string> clickOn(std::string_view target) {
        const Vec2 at = playtest::reach(game->engine().scene().ui(), target, {}).point * options.screen.pixelsPerUnit();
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

    template <class Action>
    bool repeatUntilStored(IntKey key, Action action) {
        for (int attempt = 0; attempt < 300; ++attempt) {
            action();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (exists(saveFolder / "save.db") && SaveFile(saveFolder).settings().has(key)) return true;
        }
        return false;
    }

    test::TempFolder home;
    std::filesystem::path saveFolder = home.path() / "corvane";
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

}  // namespace
}  // namespace corvane
