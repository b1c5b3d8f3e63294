// Gives a signed-in game whatever answers the input holds, and checks that the player loses nothing by them.
// The first line names the operations, a letter each. Every further line answers one request; see answerFrom().

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/text.h"
#include "engine/platform/credential_store.h"
#include "fuzzing.h"
#include "online/backend/backend_client.h"
#include "online/backend/json_fields.h"
#include "online/backend/protocol.h"
#include "online/boards.h"
#include "online/play_fab_manager.h"
#include "rules/event_data.h"
#include "rules/game_data.h"
#include "rules/series_index.h"
#include "save/keys/car.h"
#include "save/keys/player.h"

namespace corvane::fuzz {
namespace {

// Letters past the third on the first line are dropped, not read as answers.
constexpr std::size_t mostOperations = 3;
// The class the car starts with, and the lowest it may have once the answers are in.
constexpr int ownedClass = 3;

// Spares the fuzzer from having to escape a record inside an answer.
std::string tableAnswer(std::string_view fields) {
    // Splits each field at its first equals sign, so "a=b=c" stores "b=c" under "a". A field
    // without one is skipped, and a repeated key keeps its last value.
    Json table = Json::object();
    for (const std::string_view field : split(fields, '|')) {
        const std::size_t equals = field.find('=');
        if (equals != std::string_view::npos) table[field.substr(0, equals)] = field.substr(equals + 1);
    }
    return toText({{"code", protocol::httpOk}, {"data", {{"Data", table}}}});
}

// "T<key>=<value>|...", a table; "D<json>", a success with that data; "E<body>", a refusal; an empty line, no answer.
// Anything else is the whole body of a success.
HttpAnswer answerFrom(std::string_view line) {
    if (line.empty()) return {.failure = "Timed out"};
    const std::string rest(line.substr(1));
    switch (line.front()) {
        case 'T': return {.status = protocol::httpOk, .body = tableAnswer(rest)};
        // The text goes in unparsed, so broken JSON after the D makes a broken body, which the
        // client has to cope with as well.
        case 'D': return {.status = protocol::httpOk, .body = R"({"code":200,"data":)" + rest + "}"};
        case 'E': return {.status = protocol::invalidParams.status, .body = rest};
        // Here the first character is part of the body, so the whole line is passed on.
        default: return {.status = protocol::httpOk, .body = std::string(line)};
    }
}

// Stands in for the network on a single thread. post() only queues the handler, and poll() answers
// the queue in the order of posting, taking one line of the script for each. As the script is held
// by reference, its owner can swap the text between requests.
class ScriptedTransport : public Transport {
public:
    // The script must outlive this.
    explicit ScriptedTransport(std::string_view& script) : script_(script) {}

    void post(HttpRequest request, Handler handler) override {
        // The ticket may stem from an earlier answer, and must not carry a line break into a
        // request.
        require(request.ticket.find_first_of("\r\n") == std::string::npos);
        waiting_.push_back(std::move(handler));
    }
    void poll() override {
        // The queue is emptied before any handler runs, because a handler may post again. Its
        // request then waits for the next poll() instead of growing the vector being walked.
        for (const Handler& handler : std::exchange(waiting_, {})) handler(answerFrom(takeLine(script_)));
    }
    bool busy() const override { return !waiting_.empty(); }
    void awaitAnswers() override {}

private:
    std::string_view& script_;
    std::vector<Handler> waiting_;
};

// Missing rows are accepted as a failed request, but an answer may not bring more rows than were
// asked for. The limit is captured by value because the callback runs later, during settle().
void askForBoard(PlayFabManager& online, const Board& board) {
    online.GetLeaderboard(board,
                          [most = board.topCount](const auto& rows) { require(!rows || std::ssize(*rows) <= most); });
    online.GetLeaderboardAroundPlayer(board, [](const auto& rows) { require(!rows || rows->size() <= 1); });
}

// Only starts the operation; its answers arrive in settle(). An unknown letter does nothing, so
// every input is valid.
void start(PlayFabManager& online, char operation) {
    const auto carryOn = [] {};
    switch (operation) {
        case 'm': online.LoginFromPrefs(); break;
        case 'l': online.LoginButton("ann@example.org", "secret", carryOn); break;
        case 'r': online.RegisterButton("bob", "bob@example.org", "secret", carryOn); break;
        case 'o': online.Logout(); break;
        case 'd': online.DeleteAccount(carryOn); break;
        case 'f': online.ResetPassword("ann@example.org", carryOn); break;
        case 'p': online.ChangePassword("CODE", "secret"); break;
        case 't': online.CheckLiveTimeTrial(carryOn); break;
        case 'c': online.GetSavedPlayerProgress(); break;
        case 's': online.SendLeaderboard(1, mostWinsStatistic); break;
        case '0': askForBoard(online, fastestLapBoard("Bristol")); break;
        case '1': askForBoard(online, recordBoard(mostWinsStatistic)); break;
        case '2': askForBoard(online, liveTimeTrialBoard()); break;
        case '3': askForBoard(online, eventBoard("QZ10TD")); break;
        case '4': askForBoard(online, eventBoard("QZ10SOS")); break;
        case '5': askForBoard(online, eventBoard("QZ10RH")); break;
        default: break;
    }
}

// Polls until no request is left, including those that handlers add. Once the script has run out,
// takeLine() gives empty lines and each further request fails as timed out.
void settle(PlayFabManager& online) {
    while (online.isBusy()) online.poll();
}

void fuzzBackendAnswers(std::string_view input) {
    // This also removes the first line from the input, so what remains holds only answers.
    const std::string_view operations = takeLine(input).substr(0, mostOperations);
    Install game;
    Settings& settings = game.settings;
    const CarId owned{"cup25", 1};
    // Gives the player something to lose: a car with a class, and two balances.
    settings.set(keys::carUnlocked(owned), 1);
    settings.set(keys::carClass(owned), ownedClass);
    settings.set(keys::prizeMoney, startingMoney);
    settings.set(keys::gears, startingGears);

    // A fixed answer for the sign-in, so that each input starts from a signed-in player. Script
    // and credentials are declared before the manager and so outlive it.
    std::string_view script = R"(D{"SessionTicket":"ticket","PlayFabId":"ANN"})";
    CredentialStore credentials;
    PlayFabManager online(
        settings, game.cars, credentials,
        std::make_unique<BackendClient>(std::make_unique<ScriptedTransport>(script), BackendClient::Title{}),
        {.developerPlayerId = "DEV", .championPlayerIds = {"CHAMP"}, .isReachable = [] { return true; }});
    start(online, 'l');
    settle(online);
    require(online.isSignedIn());

    // The transport refers to this variable, so from here on requests are answered from the input.
    script = input;
    for (const char operation : operations) {
        start(online, operation);
        settle(online);
    }

    // These read back what the answers may have left in the settings. Their results don't matter,
    // only that they cope with it.
    online.isLatestVersion();
    EventData(settings, game.cars).chapters(SeriesIndex::liveMoment().menu);
    // The car must still be unlocked and its class may rise but not fall. Balances may change,
    // even downwards, but not below zero.
    require(settings.get(keys::carUnlocked(owned)) == 1);
    require(settings.get(keys::carClass(owned)) >= ownedClass);
    for (const IntKey balance : {keys::prizeMoney, keys::gears, keys::transferTokens, keys::altPaintVouchers}) {
        require(settings.get(balance) >= 0);
    }
}

}  // namespace
}  // namespace corvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    corvane::fuzz::fuzzBackendAnswers(corvane::fuzz::asText(bytes, size));
    return 0;
}
