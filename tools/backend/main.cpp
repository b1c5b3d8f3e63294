/*
 * Runs the backend's command line. Arguments are split into options and words, the words pick one
 * command, and its outcome becomes the exit status. The serve command keeps a server up in this
 * process until a signal comes, while the others work on the data folder directly and end.
 * Whatever fits no command falls through to the usage text.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <span>
#include <variant>
#include <vector>

#include "backend/backend_server.h"
#include "backend/operator.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/installation.h"

namespace corvane {
namespace {

constexpr std::string_view usage = R"(usage: corvane-backend [--data DIR] COMMAND

  serve [--port N] [--installation FILE]   serve the backend on 127.0.0.1 until interrupted
  title-data KEY VALUE [KEY VALUE]...      publish live values together
  title-data KEY                           withdraw a live value
  clear-board NAME                         empty a leaderboard of the game, such as FastestLapChallenge
  gift PLAYER KEY VALUE                    leave a gift for a player id, user name or e-mail address

DIR is a data folder, by default the game's own. See docs/online.md.)";

// Sets a command that was written wrongly apart from one that failed, which ends with 1.
constexpr int usageStatus = 2;
constexpr int highestPort = 65535;

struct Arguments {
    std::filesystem::path data = userDataFolder("corvane");
    std::filesystem::path installation = programFolder() / "installation.json";
    int port = 8470;
    // Views into the arguments of main(), which last as long as the program.
    std::vector<std::string_view> words;
};

// Options may stand before, between or after the words: both "--port 9000 serve" and "serve --port
// 9000" give the one word serve and port 9000. Answers none for an option that is unknown or has
// no value, for a port out of range, and when there is no command.
std::optional<Arguments> parseArguments(std::span<char*> given) {
    Arguments arguments;
    for (std::size_t index = 0; index < given.size(); ++index) {
        const std::string_view word = given[index];
        if (!word.starts_with("--")) {
            arguments.words.push_back(word);
            continue;
        }
        // Steps on to the option's value, so the loop does not take it for a word.
        if (++index == given.size()) return std::nullopt;
        if (word == "--data") {
            arguments.data = given[index];
        } else if (word == "--installation") {
            arguments.installation = given[index];
        } else if (word == "--port") {
            // Text that is no number becomes -1, which the range check after the loop refuses
            // together with real numbers out of range. 0 passes, and asks for any free port.
            arguments.port = parseInt(given[index]).value_or(-1);
        } else {
            return std::nullopt;
        }
    }
    if (arguments.words.empty() || arguments.port < 0 || arguments.port > highestPort) return std::nullopt;
    return arguments;
}

void print(const std::string& line) {
    fmt::print("{}\n", line);
}

// Answers why serving could not begin, or none once a signal has ended it.
std::optional<std::string> serve(const Arguments& arguments) {
    // Blocked before the server's threads exist, so that only sigwait() below ever sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const Installation installation(arguments.installation);
    const LocalBackend::Options options = {.folder = backendFolderIn(arguments.data),
                                           .titleId = installation.text("titleId"),
                                           .secretKey = installation.text("developerSecretKey")};
    if (options.secretKey.empty()) logLine("The installation has no developerSecretKey, so no password can be changed");
    // Asked before the server is made, since a new backend may then come to be in the folder and
    // the answer would change.
    const bool isNew = !holdsBackend(options.folder);

    BackendServer server(options, [] { return std::time(nullptr); });
    const std::optional<int> port = server.start(arguments.port);
    if (!port) return fmt::format("Cannot listen on port {}", arguments.port);
    // Prints the port in use and not the one asked for, since the two differ when 0 was given.
    fmt::print("http://127.0.0.1:{}\n", *port);
    if (isNew) print(newBackendIn(options.folder));
    // Output to a pipe or a file is buffered in full, and the program now waits. A script that
    // started it would not see the address until the end.
    std::fflush(stdout);

    int signal = 0;
    // Holds this thread until one of the two signals comes. Returning then destroys the server,
    // which stops it in good order.
    sigwait(&endings, &signal);
    return std::nullopt;
}

// Turns the outcome of a command into an exit status: no failure is 0, and a failure is logged and
// gives 1.
int report(const std::optional<std::string>& failure) {
    if (failure) logLine("{}", *failure);
    return failure ? 1 : 0;
}

int emptyBoard(const std::filesystem::path& folder, std::string_view statistic) {
    const std::variant<std::int64_t, std::string> cleared = clearBoard(folder, statistic);
    // The answer holds either the number of scores removed or the reason why not.
    if (const std::string* failure = std::get_if<std::string>(&cleared)) return report(*failure);
    const std::int64_t held = std::get<std::int64_t>(cleared);
    fmt::print("{} is empty now; it held {} {}\n", statistic, held, held == 1 ? "score" : "scores");
    return 0;
}

// KEY withdraws it; KEY VALUE [KEY VALUE]... publishes them together.
std::optional<std::vector<TitleEntry>> titleEntries(std::span<const std::string_view> operands) {
    // An entry without a value stands for withdrawal.
    if (operands.size() == 1) return std::vector<TitleEntry>{{.key = std::string(operands[0])}};
    // With an odd number of operands some key would lack its value. Four operands A 1 B 2 give two
    // entries, while three give none and lead to the usage text.
    if (operands.empty() || operands.size() % 2 != 0) return std::nullopt;
    std::vector<TitleEntry> entries;
    for (std::size_t index = 0; index < operands.size(); index += 2) {
        entries.push_back({.key = std::string(operands[index]), .value = std::string(operands[index + 1])});
    }
    return entries;
}

int run(std::span<char*> given) {
    if (const std::optional<Arguments> arguments = parseArguments(given)) {
        const std::filesystem::path folder = backendFolderIn(arguments->data);
        const std::vector<std::string_view>& words = arguments->words;
        // The command itself is one of the words, so "gift" with its three operands makes four.
        // One operand too many or too few does not match.
        const auto is = [&](std::string_view command, std::size_t operands) {
            return words.front() == command && words.size() == operands + 1;
        };
        if (is("serve", 0)) return report(serve(*arguments));
        // Takes a varying number of operands, so titleEntries() judges the count instead of is().
        if (words.front() == "title-data") {
            if (const auto entries = titleEntries(std::span(words).subspan(1))) {
                return report(setTitleData(folder, *entries, print));
            }
        }
        if (is("clear-board", 1)) return emptyBoard(folder, words[1]);
        if (is("gift", 3)) return report(giveGift(folder, words[1], words[2], words[3], print));
    }
    logLine("{}", usage);
    return usageStatus;
}

}  // namespace
}  // namespace corvane

int main(int count, char** words) {
    // Drops the program's own name, which comes first.
    return corvane::run(std::span(words, count).subspan(1));
}
