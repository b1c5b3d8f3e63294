/*
 * Answers commands from standard input one line at a time, all against a single Driver built from
 * the command line. Options are checked before that Driver exists, so a bad command line prints
 * the usage and exits with 2, while a Failure that escapes later is logged and exits with 1.
 */
#include <csignal>
#include <iostream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace {

using namespace corvane;

std::optional<Screen> parseSize(std::string_view text) {
    constexpr int shortestSide = 100;
    constexpr int longestSide = 8192;
    const auto sides = split(text, 'x');
    // Without an 'x', front and back are the same piece, so "720" reads as 720 by 720 until the
    // count below rejects it. A side that is no number becomes 0, which is too short.
    const Screen size{parseInt(sides.front()).value_or(0), parseInt(sides.back()).value_or(0)};
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (sides.size() != 2 || shorter < shortestSide || longer > longestSide) return std::nullopt;
    return size;
}

std::optional<playtest::Options> parseOptions(std::span<char*> arguments) {
    playtest::Options options{.programFolder = programFolder()};
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view flag = arguments[0];
        const std::string_view value = arguments[1];
        // Parsed for any flag, but only required by some: "--seed abc" matches no branch and is
        // refused.
        const auto number = parseInt64(value);
        const auto size = parseSize(value);
        if (flag == "--data") {
            options.dataFolder = value;
        } else if (flag == "--installation") {
            options.installationFile = value;
        } else if (flag == "--seed" && number) {
            options.seed = static_cast<std::uint64_t>(*number);
        } else if (flag == "--now" && number) {
            options.now = *number;
        } else if (flag == "--size" && size) {
            options.screen = *size;
        } else {
            return std::nullopt;
        }
    }
    if (!arguments.empty() || options.dataFolder.empty()) return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // Writing past the file size limit then fails with an error instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto options = parseOptions(std::span(argv, argc).subspan(1));
    if (!options) {
        logLine("Usage: playtest --data DIR [--seed N] [--now UNIX_SECONDS] [--size 1280x720] [--installation FILE]");
        return 2;
    }
    try {
        playtest::Driver driver(*options);
        // The flush lets a program on the other end of a pipe read each answer before it sends the
        // next line.
        for (std::string line; std::getline(std::cin, line);) std::cout << playtest::answer(driver, line) << std::endl;
    } catch (const playtest::Failure& failure) {
        logLine("{}", failure.what());
        return 1;
    }
}
