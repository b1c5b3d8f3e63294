/*
 * Checks the interface through which a script plays the game: its command lines, its view of which
 * controls can be reached, and the program that serves it. The fixture runs a game on a save
 * folder of its own. A test that touches that folder from outside first resets the game and later
 * restarts it.
 */
#include <csignal>

#include "playtest/commands.h"
#include "save/keys/player.h"
#include "support/play.h"
#include "support/process.h"

namespace corvane {
namespace {

using testing::HasSubstr;
using Playtest = test::Play;

TEST_F(Playtest, MalformedCommandsGetAnErrorAndChangeNothing) {
    const auto before = settings().all();
    // So many open brackets would exhaust the stack of a parser that goes one call deeper for each
    // without a limit.
    const std::string deep(100'000, '[');
    for (const char* line : {"",
                             "tap",
                             "{}",
                             "[]",
                             "[7]",
                             R"(["fly"])",
                             R"(["get"])",
                             R"(["get", 1])",
                             "\xFF",
                             R"(["scene", 1])",
                             R"(["set", "a", [1]])",
                             R"(["set", "a", 99999999999])",
                             R"(["wait", -1])",
                             R"(["wait", 1e300])",
                             R"(["network", "no"])",
                             R"(["open", "Nowhere"])",
                             R"(["tap", "Nothing"])",
                             R"(["tap", ""])",
                             R"(["type", "hidePopup", "x"])",
                             R"(["texts", "Nothing"])",
                             R"(["shot", "/nowhere/a.png"])",
                             deep.c_str()}) {
        // One game answers them all in turn, so a bad line must not spoil it for the next. Only 40
        // characters go into the message, because of the deep one.
        EXPECT_THAT(playtest::answer(*game, line), HasSubstr(R"("ok":false)")) << std::string(line).substr(0, 40);
    }
    EXPECT_EQ(settings().all(), before);
}

TEST_F(Playtest, ACoveredControlIsNeitherListedNorTapped) {
    EXPECT_FALSE(offers("LoginButton"));
    EXPECT_THROW(game->tap("LoginButton"), playtest::Failure);
    game->tap("OK");
    EXPECT_TRUE(offers("LoginButton"));
}

TEST_F(Playtest, ADamagedSaveIsToldOfInFrontOfTheWelcome) {
    // The running game has to let go of the save before the file is overwritten.
    game.reset();
    folder.write("save.db", "rubbish");
    restart();
    EXPECT_TRUE(shows("Damaged Save"));
    game->tap("hidePopup");
    EXPECT_FALSE(shows("Damaged Save"));
    EXPECT_TRUE(shows("Hey Rookie! You Need A Ride?"));
}

TEST_F(Playtest, TheProgramHasStoredWhatItAnsweredAndKeepsItsFolderToItself) {
    const std::vector<std::string> command{test::buildFolder() / "playtest", "--data", folder.path()};
    EXPECT_EQ(test::Process(command).finish(), 1) << "this test's own game has the folder";
    game.reset();

    test::Process program(command);
    program.writeLine(R"(["set", "Gears", 77])");
    EXPECT_EQ(program.readLine(), R"({"ok":true,"value":null})");
    // SIGKILL leaves the program no chance to save on its way out, so the 77 found below must have
    // been stored before the answer was written. The next run ending with 0 shows that the killed
    // one does not keep the folder taken.
    program.stop(SIGKILL);
    EXPECT_EQ(test::Process(command).finish(), 0);
    restart();
    EXPECT_EQ(settings().get(keys::gears), 77);
}

}  // namespace
}  // namespace corvane
