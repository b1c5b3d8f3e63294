/*
 * Sets the client against a server with scripted answers and checks what it sends, what it refuses
 * to send and what a failure leaves behind. Most tests log in with a good answer, note the
 * settings, then change the script or the network and compare. Because requests finish in the
 * background, a device has to settle before its error text, settings or the server's list of
 * requests mean anything.
 */
#include <gmock/gmock.h>

#include "device.h"
#include "online/backend/curl_transport.h"
#include "online/boards.h"
#include "save/keys/online.h"
#include "scripted_server.h"

namespace corvane::test {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Good for every operation of a login at once.
const std::string welcome = httpAnswer(
    200, R"({"code":200,"data":{"PlayFabId":"AB12","SessionTicket":"T-1","PlayerProfile":{"DisplayName":"mira"}}})");

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// No answer at all means that the server stays silent until the client gives up. The status is
// only the beginning of the expected error text.
struct Fault {
    std::string name;
    std::optional<std::string> answer;
    std::string status;
};

// The backend's own message is shown if there is one, otherwise the HTTP status. The redirect must
// end as an error and not be followed. Where the status is just "Error: ", the wording after it is
// left open.
const Fault faults[] = {
    {"Down", "", "Error: Cannot connect to the server"},
    {"Hangs", std::nullopt, "Error: The server took too long to answer"},
    {"Throttles", httpAnswer(429, R"({"code":429,"errorCode":1199,"errorMessage":"Slow down","retryAfterSeconds":5})"),
     "Error: Slow down"},
    {"FailsWithoutMessage", httpAnswer(429, R"({"code":429,"errorCode":1199})"),
     "Error: HTTP/1.1 429 Too Many Requests"},
    {"Crashes", httpAnswer(500, "<html>oops</html>"), "Error: HTTP/1.1 500 Internal Server Error"},
    {"Redirects", "HTTP/1.1 307 Moved\r\nLocation: http://example.org/\r\nContent-Length: 0\r\n\r\n",
     "Error: HTTP/1.1 307 Unexpected Answer"},
    {"GarbageBody", httpAnswer(200, "\xFF\xFE not json"), "Error: The server's answer could not be read"},
    {"WrongShape", httpAnswer(200, R"([{"code":200}])"), "Error: The server's answer could not be read"},
    {"DeepNesting", httpAnswer(200, std::string(200'000, '[') + std::string(200'000, ']')),
     "Error: The server's answer could not be read"},
    {"HalfJson", httpAnswer(200, R"({"code":200,"data":{"Data":{)"), "Error: The server's answer could not be read"},
    {"HalfBody", welcome.substr(0, welcome.size() - 20), "Error: "},
    {"NotHttp", "\x01\x02\x03 hello\r\n\r\n", "Error: "},
};

class FaultyBackend : public testing::TestWithParam<Fault> {};

TEST_P(FaultyBackend, GivesAnErrorAndChangesNothing) {
    ScriptedServer server;
    server.answerWith(welcome);
    // Only the silent server needs the timeout to run out, so it gets 2 seconds. The others get
    // 60, so that a slow machine does not turn their error into a timeout.
    Device device(server.endpoint(), {}, GetParam().answer ? 60s : 2s);
    ASSERT_TRUE(device.logInAs("mira"));
    const Settings::Values before = device.settings.all();
    const std::size_t requestsBefore = server.requests().size();

    server.answerWith(GetParam().answer);
    // The login above needs the server, so it goes down only now.
    if (GetParam().name == "Down") server.goDown();
    int boardFailures = 0;
    const auto unexpected = [] { ADD_FAILURE() << "reported as a success"; };
    PlayFabManager& online = device.online;
    // All five are started before anything settles, so the failures also meet requests that are
    // still waiting.
    online.LoginFromPrefs();
    online.RegisterButton("other", emailOf("other"), password, unexpected);
    online.DeleteAccount(unexpected);
    online.GetSavedPlayerProgress();
    online.GetLeaderboard(liveTimeTrialBoard(), [&](const auto& rows) { boardFailures += !rows; });
    device.settle();

    EXPECT_THAT(online.errorMessageBuffer(), StartsWith(GetParam().status));
    EXPECT_EQ(boardFailures, 1);
    EXPECT_EQ(device.settings.all(), before);
    // One request for each of the five calls is the most allowed; a retry or an upload after the
    // failed load would exceed it.
    EXPECT_LE(server.requests().size(), requestsBefore + 5) << "a failed load must not upload, and nothing is retried";
    EXPECT_TRUE(device.takeNotices().empty());
}

INSTANTIATE_TEST_SUITE_P(, FaultyBackend, testing::ValuesIn(faults), [](const auto& test) { return test.param.name; });

TEST(Transport, AFrameDoesNotWaitForAHangingBackend) {
    ScriptedServer server;
    Device device(server.endpoint(), {}, 24h);
    // No answer was scripted and the timeout is a day, so a poll that waited for the answer would
    // hang the test here.
    device.online.LoginButton(emailOf("mira"), password, [] {});
    while (server.requests().empty()) device.online.poll();
    device.online.poll();
    EXPECT_TRUE(device.online.isBusy());
}

TEST(Transport, OnlyHttpsLeavesTheMachine) {
    for (const char* safe :
         {"https://title.example.org", "http://127.0.0.1:8470", "http://localhost/", "http://[::1]:1"}) {
        EXPECT_TRUE(isSafeEndpoint(safe)) << safe;
    }
    // The second and third begin like a loopback address, but their host is example.org: once as
    // the end of a longer name, once behind a user name. The whole host has to be compared, not
    // its beginning.
    for (const char* unsafe : {"http://example.org", "http://127.0.0.1.example.org", "http://127.0.0.1@example.org",
                               "http://10.0.0.1", "file:///etc/passwd", "example.org", ""}) {
        EXPECT_FALSE(isSafeEndpoint(unsafe)) << unsafe;
    }

    // This address does reach the server, but is not a loopback address.
    ScriptedServer server;
    server.answerWith(welcome);
    // Keeps only the port of the real endpoint. Since the server could be reached this way, an
    // empty list of requests shows that the client refused before sending.
    Device device("http://0.0.0.0" + server.endpoint().substr(server.endpoint().rfind(':')));
    EXPECT_FALSE(device.logInAs("mira"));
    EXPECT_EQ(device.online.errorMessageBuffer(), "Error: The server's address must begin with https://");
    EXPECT_TRUE(server.requests().empty());
}

TEST(Wire, CredentialsTravelOnlyWhereTheProtocolPutsThem) {
    ScriptedServer server;
    server.answerWith(welcome);
    // The extra slash must not double up in the request paths checked below.
    Device device(server.endpoint() + "/");
    ASSERT_TRUE(device.logInAs("mira"));
    device.online.SendLeaderboard(7, "AllTimeMostWins");
    // Settling after each call fixes the order of the requests, which the checks below rely on.
    device.settle();
    device.online.ChangePassword("C0DE", "a&b=c d");
    device.settle();

    const std::vector<std::string> requests = server.requests();
    EXPECT_THAT(requests.front(),
                AllOf(StartsWith("POST /Client/LoginWithEmailAddress HTTP"),
                      HasSubstr("Content-Type: application/json"), Not(HasSubstr("X-")),
                      EndsWith(R"({"Email":"mira@example.org","Password":"plum & kettle=1","TitleId":"7B3E1"})")));
    EXPECT_THAT(requests[requests.size() - 2],
                AllOf(StartsWith("POST /Client/UpdatePlayerStatistics HTTP"), HasSubstr("X-Authorization: T-1\r\n"),
                      Not(HasSubstr(secretKey)),
                      EndsWith(R"({"Statistics":[{"StatisticName":"AllTimeMostWins","Value":7}]})")));
    // The secret key belongs to this request alone; the player's ticket goes with the statistics.
    EXPECT_THAT(requests.back(),
                AllOf(StartsWith("POST /Admin/ResetPassword HTTP"), HasSubstr("X-SecretKey: " + secretKey),
                      EndsWith(R"({"Password":"a&b=c d","Token":"C0DE"})")));
}

// The ticket is missing, a number, or text with a line break. The last would add a header of its
// own once the ticket is sent as X-Authorization. No case may leave the player half signed in,
// with an email stored.
TEST(Wire, ALoginWithoutAUsableTicketFails) {
    for (const std::string data :
         {R"({})", R"({"PlayFabId":"A","SessionTicket":7})", R"({"PlayFabId":"A","SessionTicket":"T\r\nX-Evil: 1"})"}) {
        ScriptedServer server;
        server.answerWith(httpAnswer(200, R"({"code":200,"data":)" + data + "}"));
        Device device(server.endpoint());
        EXPECT_FALSE(device.logInAs("mira")) << data;
        EXPECT_FALSE(device.online.isSignedIn());
        EXPECT_FALSE(device.settings.has(keys::playerEmail));
    }
}

TEST(Wire, WithoutANetworkNothingIsSentOrChanged) {
    ScriptedServer server;
    server.answerWith(welcome);
    Device device(server.endpoint());
    ASSERT_TRUE(device.logInAs("mira"));
    const Settings::Values before = device.settings.all();

    // The manager reads this flag through a reference, so it takes effect without a new device.
    device.reachable = false;
    PlayFabManager& online = device.online;
    online.LoginFromPrefs();
    online.LoginButton("a", "b", {});
    online.RegisterButton("a", "b", "c", {});
    online.DeleteAccount({});
    online.ResetPassword("a", {});
    online.ChangePassword("a", "b");
    online.CheckLiveTimeTrial({});
    online.SendLeaderboard(1, "a");
    online.SendTimeTrialLap(1, "a", "Daytona");
    EXPECT_EQ(online.GetSavedPlayerProgress(), Sending::Offline);
    EXPECT_EQ(online.GetLeaderboard({}, {}), Sending::Offline);
    EXPECT_EQ(online.GetLeaderboardAroundPlayer({}, {}), Sending::Offline);

    // Checked without settling: nothing may even have been started. Being offline is told by the
    // return value and leaves the error text empty.
    EXPECT_FALSE(online.isBusy());
    EXPECT_EQ(online.errorMessageBuffer(), "");
    EXPECT_EQ(device.settings.all(), before);
}

}  // namespace
}  // namespace corvane::test
