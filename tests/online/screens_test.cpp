/*
 * Plays through the online screens by tapping, typing and reading texts, against a backend that is
 * either a folder on this device or a server at an endpoint. The fixture's helpers register and
 * log in the player. The tests then change title data, gifts, boards or another device's save from
 * outside, open or refresh the scene that should pick the change up, and check its texts, often
 * along with the stored settings. A test that wants a server switches to it before the player
 * registers or logs in, so that the session belongs to that server.
 */
#include <fmt/core.h>

#include "backend/operator.h"
#include "device.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "online/backend/local_backend.h"
#include "rules/game_data.h"
#include "save/keys/car.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "save/keys/race_setup.h"
#include "scripted_server.h"
#include "support/play.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;

class OnlineScreens : public Play {
protected:
    // Points the game at a server by writing an installation file and restarting with it. The
    // endpoint goes into the JSON unescaped, so it must hold no quotes or backslashes. Call it
    // before registerAs or fillInLogin, since the restart replaces the running game.
    void useBackendAt(const std::string& endpoint) {
        options.installationFile = folder.write(
            "installation.json", R"({"titleId": ")" + titleId + R"(", "titleEndpoint": ")" + endpoint + "\"}");
        restart();
    }

    // Leaves the outcome to the caller, so a name that is bound to be refused can be passed as
    // well. The email follows from the name, which lets fillInLogin find the account again, and
    // each player gets the same password.
    void registerAs(const std::string& name) {
        game->open(scenes::registration);
        game->type("usernameInput", name);
        game->type("emailInput", emailOf(name));
        game->type("passwordInput", password);
        game->tap("RegisterButton");
    }

    // Stops short of submitting, so that a test can tap the button, press Enter or leave the scene
    // in the same frame. The email is mira's whatever the password, so only that account can be
    // logged in this way.
    void fillInLogin(const std::string& withPassword) {
        game->open(scenes::login);
        game->type("emailInput", emailOf("mira"));
        game->type("passwordInput", withPassword);
    }

    // Leaves the scene in the frame of the tap, before any answer can have come.
    void tapAndLeaveFor(std::string_view control, std::string_view scene) {
        // The handler is called directly and the next scene loaded straight after, so settle
        // delivers the answer to a game that has already moved on. The control must exist in the
        // current scene, as the result of find is dereferenced at once.
        game->engine().scene().find<Button>(control)->onClick();
        game->engine().loadScene(scene);
        game->settle();
    }

    PlayFabManager& online() const { return game->game().services().online; }
    // Where operator calls such as setTitleData and giveGift write. It serves the tests that stay
    // on the local backend; those on a server publish through the server object.
    std::filesystem::path backendFolder() const { return backendFolderIn(folder.path()); }
};

TEST_F(OnlineScreens, AnAccountGoesThroughItsWholeLifeWithNoSetUp) {
    // Two characters are one short of the minimum, so no account is made and the second call
    // starts the form afresh with a name that passes.
    registerAs("mi");
    EXPECT_TRUE(mentions("Username must be between 3 and 20 characters.", "messageText"));
    EXPECT_TRUE(mentions("lives on this device"));
    registerAs("mira");
    ASSERT_EQ(game->scene(), scenes::mainMenu);

    settings().set(keys::totalWins, 3);
    game->open(scenes::myAccount);
    EXPECT_TRUE(shows("mira", "playerName"));
    EXPECT_TRUE(shows("Total Wins - 3"));
    game->tap("Logout");
    EXPECT_FALSE(settings().has(keys::playerUsername));

    // A wrong password is tried first, so the reset starts from a failed login as it would for a
    // player who forgot theirs.
    fillInLogin("forgotten");
    game->tap("LoginButton");
    EXPECT_TRUE(shows("Error: Invalid email address or password"));
    game->tap("ResetPassword");
    ASSERT_EQ(game->scene(), scenes::resetPassword);
    EXPECT_TRUE(mentions(outboxIn(backendFolder()).string()));
    // The local backend delivers its mail to an outbox on disk, and the screen has just named that
    // path. The code is read from there as the player would read it.
    game->type("recoveryCodeInput", recoveryCodeIn(outboxIn(backendFolder())));
    game->type("newPasswordInput", "a new one");
    game->tap("ChangePassword");
    EXPECT_TRUE(shows("Password Changed Successfully!"));

    fillInLogin("a new one");
    game->press(KeyCode::Enter);
    ASSERT_EQ(game->scene(), scenes::mainMenu);
    // Looked for while the account still exists, because deleting it first could remove the very
    // files that might hold a password. Both the old and the new one must be absent.
    EXPECT_FALSE(anyFileHolds(folder.path(), password));
    EXPECT_FALSE(anyFileHolds(folder.path(), "a new one"));

    game->open(scenes::myAccount);
    game->tap("DeleteAccount");
    EXPECT_EQ(game->scene(), scenes::mainMenu);
    EXPECT_FALSE(settings().has(keys::playerUsername));
}

TEST_F(OnlineScreens, NewsAndGiftsTakeTheirTurnsInThePopup) {
    registerAs("mira");
    setTitleData(backendFolder(), "MessageAlert", "New cars!");
    setTitleData(backendFolder(), "MessageAlertId", "1");
    giveGift(backendFolder(), "mira", "RewardGears", "25");

    game->open(scenes::mainMenu);
    EXPECT_TRUE(shows("New cars!", "AlertPopup"));
    // Hiding the popup brings up the next waiting message, so the news comes first, the gift
    // second, and after the second tap there is nothing left to hide.
    game->tap("hidePopup");
    EXPECT_TRUE(shows("You've received..\n25 Gears!\n", "AlertPopup"));
    game->tap("hidePopup");
    EXPECT_FALSE(offers("hidePopup"));
}

TEST_F(OnlineScreens, GiftedTransferTokensAreTransfersToBeMade) {
    registerAs("mira");
    giveGift(backendFolder(), "mira", "RewardTokens", "2");
    game->open(scenes::mainMenu);
    EXPECT_TRUE(shows("You've received..\n2 Transfer Tokens!\n", "AlertPopup"));
    game->tap("hidePopup");

    // The car is unlocked and given a class directly in the settings, which spares the test from
    // winning it before it can be transferred.
    const CarId car{"cup26", 8};
    settings().set(keys::carUnlocked(car), 1);
    settings().set(keys::carClass(car), 4);
    game->open(scenes::garage);
    // The total counts one transfer the player had before plus the two gifted ones: 1 + 2 = 3.
    EXPECT_TRUE(shows("0/3 Used Transfers"));
    game->tap("Car8");
    // The car's page stays open between the rounds, so the second transfer starts from number 107
    // and not from 8. Each one uses up a token, which gives the 2/3 below.
    for (const int number : {107, 108}) {
        game->tap("Number");
        game->tap("setNumberOption", fmt::format("Option{}", number));
        game->tap("confirmTransfer");
        EXPECT_EQ(settings().get(keys::customNumber(car)), number);
    }
    EXPECT_TRUE(shows("2/3 Used Transfers"));
}

TEST_F(OnlineScreens, TokensTakenAwayStayTakenAwayAndTheTransfersMadeStand) {
    registerAs("mira");
    giveGift(backendFolder(), "mira", "RewardTokens", "3");
    game->open(scenes::mainMenu);
    dismissAlert();
    const CarId car{"cup26", 8};
    settings().set(keys::carUnlocked(car), 1);
    settings().set(keys::carClass(car), 4);
    // Opens the garage anew each time, so it works from whatever scene the test is in. It checks
    // nothing itself, because one of its calls is meant to be refused.
    const auto transferTo = [&](int number) {
        game->open(scenes::garage);
        game->tap("Car8");
        game->tap("Number");
        game->tap("setNumberOption", fmt::format("Option{}", number));
        game->tap("confirmTransfer");
    };
    transferTo(107);
    EXPECT_TRUE(shows("1/4 Used Transfers"));

    // A negative gift takes tokens back. The total was 1 + 3 = 4, so it falls to 0, while the
    // transfer already made still counts as used: hence 1/0, with more used than owned.
    giveGift(backendFolder(), "mira", "RewardTokens", "-4");
    game->open(scenes::mainMenu);
    EXPECT_TRUE(shows("You've received..\n-4 Transfer Tokens!\n", "AlertPopup"));
    dismissAlert();
    for (int visit = 0; visit < 2; ++visit) {  // the second shows what the first one's cloud load left
        game->open(scenes::garage);
        EXPECT_TRUE(shows("1/0 Used Transfers")) << visit;
    }
    // The refusal must leave the stored number alone, so the car keeps 107 from the first
    // transfer.
    transferTo(108);
    EXPECT_TRUE(shows("No Transfers Remaining", "AlertPopup"));
    EXPECT_EQ(settings().get(keys::customNumber(car)), 107);

    settings().set(keys::level, 4);
    // One point beyond the level's experience makes the main menu raise the level and award a
    // token. The total goes from 0 to 1, which only covers the transfer that stands, so none is
    // free: 1/1.
    settings().set(keys::exp, GameData::levelExp(4) + 1);
    game->open(scenes::mainMenu);
    EXPECT_TRUE(mentions("have been rewarded 1 Transfer Token", "AlertPopup"));
    for (int visit = 0; visit < 2; ++visit) {
        game->open(scenes::garage);
        EXPECT_TRUE(shows("1/1 Used Transfers")) << "the level's token pays for the transfer that stands";
    }
}

TEST_F(OnlineScreens, TheRewardsTellWhatTheGiftsReallyChangedAndNothingWhenTheyChangedNothing) {
    registerAs("mira");
    // Starts the player with exactly the number of tokens that level 20 guarantees, so the gift of
    // -5 has nothing it may take and the total stays at this floor.
    const int level20 = GameData::minTransferTokensFromLevel(20);
    settings().set(keys::level, 20);
    settings().set(keys::transferTokens, level20);
    settings().set(keys::transfersLeft, level20);
    giveGift(backendFolder(), "mira", "RewardGears", "-50");
    giveGift(backendFolder(), "mira", "RewardTokens", "-5");
    game->open(scenes::mainMenu);
    // The player owns 10 gears, so a gift of -50 can take only 10 and the popup reports that
    // amount. The tokens did not change and therefore get no line.
    EXPECT_TRUE(shows("You've received..\n-10 Gears!\n", "AlertPopup"));
    dismissAlert();
    EXPECT_TRUE(shows("0", "GearsLabel"));
    game->open(scenes::garage);
    EXPECT_TRUE(shows(fmt::format("0/{} Used Transfers", level20)));

    giveGift(backendFolder(), "mira", "RewardTokens", "-5");
    game->open(scenes::mainMenu);
    EXPECT_FALSE(offers("hidePopup"));
    std::vector<std::string> said;
    // The callback collects what giveGift has to say. Silence here means that the previous gift
    // was no longer waiting, although it changed nothing and no popup told of it.
    giveGift(backendFolder(), "mira", "RewardTokens", "-5", [&](const std::string& line) { said.push_back(line); });
    EXPECT_THAT(said, testing::IsEmpty()) << "the gift was claimed all the same";
}

TEST_F(OnlineScreens, TheMainMenuSignsInOnEachVisitButOnlyWhileLoggedInAndOnline) {
    registerAs("mira");
    setTitleData(backendFolder(), "EventTournament", "Winter Cup");
    giveGift(backendFolder(), "mira", "RewardGears", "25");

    // The news and the gift are already waiting, so only the missing connection can keep them
    // away. Gears stay at the 10 the player began with.
    game->platform().online = false;
    game->open(scenes::mainMenu);
    EXPECT_FALSE(shows("Winter Cup"));
    EXPECT_EQ(settings().get(keys::gears), 10);

    game->platform().online = true;
    // The second visit signs in again but must not pay the gift twice: 10 + 25 = 35 both times.
    for (int visit = 0; visit < 2; ++visit) {
        game->open(scenes::mainMenu);
        dismissAlert();
        EXPECT_TRUE(shows("Winter Cup", "EventTournamentTitle"));
        EXPECT_TRUE(shows("35", "GearsLabel"));
    }

    // This gift arrives after the last sign-in. Logging out leads back to the main menu, and if
    // that visit still signed in, the gears would rise to 60.
    giveGift(backendFolder(), "mira", "RewardGears", "25");
    game->tap("LoginButton");
    game->tap("Logout");
    EXPECT_TRUE(shows("Login/Register", "LoginButton"));
    EXPECT_EQ(settings().get(keys::gears), 35);
}

TEST_F(OnlineScreens, WithoutAKeyringTheNextRunLeadsBackToTheLogin) {
    registerAs("mira");
    // The new run still knows the player's name but has no session, so it asks for a login. Only
    // the password is typed again.
    restart();
    EXPECT_TRUE(shows("Sign In Again", "AlertPopup"));
    game->tap("hidePopup");
    game->tap("mira");
    game->tap("Sign In");
    game->type("passwordInput", password);
    game->tap("LoginButton");
    EXPECT_EQ(game->scene(), scenes::mainMenu);
    EXPECT_TRUE(online().isSignedIn());
}

TEST_F(OnlineScreens, EachBoardShowsItsOwnStatistic) {
    const Server server;
    useBackendAt(server.endpoint);
    Device rival(server.endpoint);
    ASSERT_TRUE(rival.registerAs("ada"));
    registerAs("mira");
    for (const char* statistic :
         {"FastestLapDaytona", "FastestLapChallenge", "ChallengeQZ10SOS", "AllTimeMostStarts"}) {
        // The same two scores go to four statistics, so the differences between the screens below
        // come from how each one presents them. The higher score ranks first, which puts ada's 48
        // above mira's 45.
        rival.online.SendLeaderboard(48, statistic);
        online().SendLeaderboard(45, statistic);
    }
    // Only ada takes part in the tournament, so a row for mira there would have come from another
    // statistic.
    rival.online.SendLeaderboard(12, "EventTournament");
    rival.settle();
    settings().set(keys::currentCircuit, "Daytona");
    settings().set(keys::eventLeaderboardCode, "QZ10SOS");

    game->open(scenes::leaderboard);
    EXPECT_TRUE(shows("Fastest Lap - Daytona"));
    // Scores are shown as thousandths, so 48 becomes 0.048. The player's own row follows the top
    // rows here, which is why mira appears twice.
    EXPECT_THAT(game->texts("rowsParent"),
                ElementsAre("1", "ada", "0.048 MpH", "2", "mira", "0.045 MpH", "2", "mira", "0.045 MpH"));
    game->open(scenes::eventLeaderboard);
    // This board puts the player's own row first and counts down from 50, so 45 shows as 5 and 48
    // as 2.
    EXPECT_THAT(game->texts("rowsParent"), ElementsAre("2", "mira", "5", "1", "ada", "2", "2", "mira", "5"));
    game->open(scenes::tournament);
    EXPECT_THAT(game->texts("rowsParent"), ElementsAre("1", "ada", "12"));

    game->open(scenes::timeTrial);
    // Published while the screen is already open, so the new circuit can only come from the
    // Refresh.
    server.publish({{"LiveTimeTrial", "Bristol"}});
    game->tap("Refresh");
    EXPECT_TRUE(shows("Live Time Trial - Bristol"));
    // The trial's score is the time left below 100 seconds, in milliseconds: 100000 - 45 = 99955,
    // shown as 99.955s.
    EXPECT_THAT(game->texts("OwnRow"), ElementsAre("2", "mira", "99.955s"));

    game->open(scenes::myAccount);
    EXPECT_FALSE(mentions("lives on this device"));
    // The account screen must not show a board before one is chosen; the rows appear after the
    // tap.
    EXPECT_FALSE(shows("ada"));
    game->tap("Most Starts");
    EXPECT_THAT(game->texts("TopRows"), ElementsAre("1", "ada", "48", "2", "mira", "45"));
}

// The trial is published at Phoenix as the main menu signs in, and the operator changes it while the player is on the
// trial's screen. After a Refresh, the screen, the stored values and the main menu's next sign-in say the same.
TEST_F(OnlineScreens, RefreshReadsTheTimeTrialAsTheMainMenuDoes) {
    struct Case {
        std::string active;  // as the main menu signs in
        std::string key;
        std::optional<std::string> value;
        std::string circuit;
        std::string_view text;  // on the trial's screen
        std::string_view tile;  // on the main menu
    };
    // The three values are compared as one tuple, so a difference in any of them between Refresh
    // and sign-in fails the test.
    const auto storedTrial = [this] {
        return std::tuple(settings().get(keys::liveTimeTrial), settings().get(keys::liveTimeTrialActive),
                          settings().get(keys::latestVersion));
    };
    registerAs("mira");
    for (const Case& change : {
             Case{"Yes", "LiveTimeTrialActive", "No", "Phoenix", "has ended", "The Phoenix Time Trial has ended."},
             Case{"No", "LiveTimeTrialActive", "Yes", "Phoenix", "Top 5 win prizes!",
                  "Set your fastest lap at Phoenix"},
             Case{"Yes", "LiveTimeTrial", "Daytona", "Daytona", "Top 5 win prizes!", "Set your fastest lap at Daytona"},
             Case{"Yes", "LiveTimeTrial", std::nullopt, "", "No time trial is running",
                  "There is No Active Time Trial"},
             Case{"Yes", "TargetVersion", "99.0.0", "",
                  "You must be on the latest version of the game (v99.0.0) to take part in the Live Time Trial",
                  "You must be on the latest version of the game (v99.0.0) to take part in the Live Time Trial"},
             Case{"Yes", "TargetVersion", "", "Phoenix", "Top 5 win prizes!", "Set your fastest lap at Phoenix"},
         }) {
        SCOPED_TRACE(change.key + " " + change.value.value_or("withdrawn"));
        // Each case starts from a trial at Phoenix without a target version, whatever the case
        // before it changed or withdrew. The main menu then stores this state, which the Refresh
        // has to replace.
        setTitleData(backendFolder(), "LiveTimeTrial", "Phoenix");
        setTitleData(backendFolder(), "LiveTimeTrialActive", change.active);
        setTitleData(backendFolder(), "TargetVersion", std::nullopt);
        game->open(scenes::mainMenu);
        game->settle();
        ASSERT_EQ(settings().get(keys::liveTimeTrial), "Phoenix");

        game->open(scenes::timeTrial);
        ASSERT_EQ(setTitleData(backendFolder(), change.key, change.value), std::nullopt);
        game->tap("Refresh");
        // The prize text appears only in the cases where the trial runs, so it also tells whether
        // the Live mark and the stored flag are expected.
        const bool running = change.text == "Top 5 win prizes!";
        EXPECT_TRUE(shows("Live Time Trial - " + change.circuit));
        EXPECT_TRUE(mentions(change.text));
        EXPECT_EQ(shows("Live"), running);
        EXPECT_EQ(settings().get(keys::liveTimeTrialActive) == 1, running);

        // Taken before the main menu opens, because its sign-in writes the same keys again and
        // would hide a difference.
        const auto refreshed = storedTrial();
        game->open(scenes::mainMenu);
        game->settle();
        EXPECT_EQ(storedTrial(), refreshed) << "the main menu's sign-in read the trial otherwise";
        EXPECT_TRUE(mentions(change.tile, "TimeTrialDesc"));
    }
}

TEST_F(OnlineScreens, TheGarageFetchesWhatAnotherDeviceWonAndTheResultsPostTheStarts) {
    Server server;
    const CarId won{"cup26", 40};
    Device tablet(server.endpoint);
    ASSERT_TRUE(tablet.registerAs("mira"));
    useBackendAt(server.endpoint);
    fillInLogin(password);
    game->tap("LoginButton");
    // This visit comes before the tablet has uploaded its win, so the car can only arrive with the
    // second visit.
    game->open(scenes::garage);

    tablet.settings.set(keys::carUnlocked(won), 1);
    tablet.settings.set(keys::carClass(won), 4);
    tablet.settings.set(keys::level, 5);
    tablet.sync();
    game->open(scenes::garage);
    EXPECT_EQ(settings().get(keys::carClass(won)), 4);
    // Read before the manual sync, whose popup must show the same report as the load on opening
    // the garage.
    const std::string report = settings().get(keys::loadOutput);
    game->tap("syncWithCloud");
    EXPECT_TRUE(shows("Cloud Sync") && shows(report));
    dismissAlert();
    EXPECT_TRUE(offers("Car40"));

    settings().set(keys::totalStarts, 17);
    // Merely opening the results posts the total, and no race is needed for it. The board then
    // shows the 17 set above.
    game->open(scenes::raceResults);
    game->open(scenes::myAccount);
    game->tap("Most Starts");
    EXPECT_THAT(game->texts("TopRows"), ElementsAre("1", "mira", "17"));
}

TEST_F(OnlineScreens, ABoardWithoutRowsSaysWhy) {
    ScriptedServer server;
    useBackendAt(server.endpoint());
    // Nobody is logged in yet, so the board offers a login in place of rows.
    game->open(scenes::tournament);
    EXPECT_TRUE(offers("Log In"));

    // The scripted server keeps no accounts, so registering works only because this answer carries
    // a player id and a session ticket.
    server.answerWith(httpAnswer(200, R"({"code":200,"data":{"PlayFabId":"AB12","SessionTicket":"T"}})"));
    registerAs("mira");
    game->platform().online = false;
    game->open(scenes::tournament);
    EXPECT_TRUE(mentions("You are offline"));

    game->platform().online = true;
    // The connection is restored first, otherwise the offline message would come again and the
    // server's error would never be reached.
    server.answerWith(httpAnswer(500, ""));
    game->tap("Try Again");
    EXPECT_TRUE(shows("Error: HTTP/1.1 500 Internal Server Error"));
}

TEST_F(OnlineScreens, AnAnswerAfterItsSceneHasClosedLeavesThePlayerWhereTheyAre) {
    const Server server;
    useBackendAt(server.endpoint);
    ASSERT_TRUE(Device(server.endpoint).registerAs("mira"));

    fillInLogin(password);
    // The login still takes effect and its username is stored, but the late answer must not carry
    // the player on to the main menu as a login normally does.
    tapAndLeaveFor("LoginButton", scenes::myAccount);
    EXPECT_EQ(game->scene(), scenes::myAccount);
    EXPECT_EQ(settings().get(keys::playerUsername), "mira");

    online().SendLeaderboard(45, "AllTimeMostStarts");
    // The account screen is still open from the step before, so its board button can be pressed.
    // The answer with the 45 comes when the tournament is showing and must not put rows there.
    tapAndLeaveFor("AllTimeMostStarts", scenes::tournament);
    EXPECT_FALSE(shows("45"));
}

}  // namespace
}  // namespace corvane::test
