#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct FileRequest {
    std::string_view title;
    std::string_view patterns;  // "*.json *.txt"
};

struct PickedFile {
    enum class Outcome { Picked, Cancelled, NoPicker };

    Outcome outcome = Outcome::Cancelled;
    std::filesystem::path path;
};

// A dialog, outside the game, in which the player picks one file. Destroying this closes it.
class FilePicker {
public:
    virtual ~FilePicker() = default;

    // None while the player is still choosing. Never waits.
    virtual std::optional<PickedFile> poll() = 0;
};

// Runs `program` with zenity's arguments. One that is missing or fails answers NoPicker.
std::unique_ptr<FilePicker> openDesktopFilePicker(const FileRequest& request, std::string program = "zenity");

}  // namespace corvane
