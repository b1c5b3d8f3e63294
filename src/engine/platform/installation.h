#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace corvane {

// The settings that come with an installation, read from a JSON object and never written. A file or member that is
// missing or of another type reads as empty.
class Installation {
public:
    Installation() = default;
    explicit Installation(const std::filesystem::path& file);

    std::string text(std::string_view member) const;
    std::vector<std::string> texts(std::string_view member) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> members_;
};

}  // namespace corvane
