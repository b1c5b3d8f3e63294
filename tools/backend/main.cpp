#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <span>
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
  title-data KEY [VALUE]                   publish a live value; without VALUE, withdraw it
  clear-board NAME                         empty a leaderboard, such as FastestLapChallenge
  gift PLAYER KEY VALUE                    leave a gift for a player id, user name or e-mail address

DIR is a data folder, by default the game's own. See docs/online.md.)";

constexpr int usageStatus = 2;
constexpr int highestPort = 65535;

struct Arguments {
    std::filesystem::path data = userDataFolder("corvane");
    std::filesystem::path installation = programFolder() / "installation.json";
    int port = 8470;
    std::vector<std::string_view> words;
};

std::optional<Arguments> parseArguments(std::span<char*> given) {
    Arguments arguments;
    for (std::size_t index = 0; index < given.size(); ++index) {
        const std::string_view word = given[index];
        if (!word.starts_with("--")) {
            arguments.words.push_back(word);
            continue;
        }
        if (++index == given.size()) return std::nullopt;
        if (word == "--data") {
            arguments.data = given[index];
        } else if (word == "--installation") {
            arguments.installation = given[index];
        } else if (word == "--port") {
            arguments.port = parseInt(given[index]).value_or(-1);
        } else {
            return std::nullopt;
        }
    }
    if (arguments.words.empty() || arguments.port < 0 || arguments.port > highestPort) return std::nullopt;
    return arguments;
}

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

    BackendServer server(options, [] { return std::time(nullptr); });
    const std::optional<int> port = server.start(arguments.port);
    if (!port) return fmt::format("Cannot listen on port {}", arguments.port);
    fmt::print("http://127.0.0.1:{}\n", *port);
    std::fflush(stdout);

    int signal = 0;
    sigwait(&endings, &signal);
    return std::nullopt;
}

int report(const std::optional<std::string>& failure) {
    if (failure) logLine("{}", *failure);
    return failure ? 1 : 0;
}

int emptyBoard(const std::filesystem::path& folder, std::string_view statistic) {
    const std::optional<std::int64_t> held = clearBoard(folder, statistic);
    if (!held) return report("The backend's data cannot be used");
    fmt::print("{} is empty now; it held {} {}\n", statistic, *held, *held == 1 ? "score" : "scores");
    return 0;
}

int run(std::span<char*> given) {
    if (const std::optional<Arguments> arguments = parseArguments(given)) {
        const std::filesystem::path folder = backendFolderIn(arguments->data);
        const std::vector<std::string_view>& words = arguments->words;
        const auto is = [&](std::string_view command, std::size_t operands) {
            return words.front() == command && words.size() == operands + 1;
        };
        if (is("serve", 0)) return report(serve(*arguments));
        if (is("title-data", 1)) return report(setTitleData(folder, words[1], std::nullopt));
        if (is("title-data", 2)) return report(setTitleData(folder, words[1], words[2]));
        if (is("clear-board", 1)) return emptyBoard(folder, words[1]);
        if (is("gift", 3)) return report(giveGift(folder, words[1], words[2], words[3]));
    }
    logLine("{}", usage);
    return usageStatus;
}

}  // namespace
}  // namespace corvane

int main(int count, char** words) {
    return corvane::run(std::span(words, count).subspan(1));
}
