#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace corvane::content {

// The frame of every content generator: collects jobs, then runs them on all cores. A job must depend on nothing but
// its own inputs, so that the same program always writes the same bytes.
class Generator {
public:
    // The command line is: output folder, fonts folder.
    Generator(int argc, char** argv);

    const std::filesystem::path& fontsFolder() const { return fonts_; }

    // `write` is given the path for `file` ("Icons/gear.png"), and throws when it fails.
    void add(std::string_view file, std::function<void(const std::filesystem::path&)> write);

    // Answers the program's exit status.
    int run();

private:
    struct Job {
        std::filesystem::path path;
        std::function<void(const std::filesystem::path&)> write;
    };

    std::filesystem::path output_;
    std::filesystem::path fonts_;
    std::vector<Job> jobs_;
};

}  // namespace corvane::content
