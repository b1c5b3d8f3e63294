/*
 * Runs a dialog program as a child process and turns its exit status and printed path into an
 * answer. The constructor starts the child with a pipe as its output, poll() looks whether it has
 * ended and only then reads the pipe, and the answer then stays the same for later polls. Until
 * something better is known the answer is NoPicker, so failures need no code of their own.
 */
#include "engine/platform/file_picker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <vector>

#include "engine/core/log.h"

namespace corvane {
namespace {

constexpr int cancelStatus = 1;

// Starts a program that prints into `output` and inherits none of the game's open files.
std::optional<pid_t> spawn(std::vector<std::string> command, int output) {
    // These point into the words of `command`, which must stay as they are until the program has
    // started.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copy comes before the closing below, which would otherwise take the pipe from the child
    // as well.
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error == 0) return child;
    logLine("Cannot start {}: {}", command.front(), std::strerror(error));
    return std::nullopt;
}

class DesktopFilePicker final : public FilePicker {
public:
    explicit DesktopFilePicker(std::vector<std::string> command) {
        std::array<int, 2> ends{};
        // On failure there is no child, and poll() answers NoPicker at once. Reading must not
        // block, as a process started by the dialog could still hold the other end.
        if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
        output_ = ends[0];
        child_ = spawn(std::move(command), ends[1]);
        // The child has its own copy. With this one open, the pipe would never report its end.
        close(ends[1]);
    }
    DesktopFilePicker(const DesktopFilePicker&) = delete;
    DesktopFilePicker& operator=(const DesktopFilePicker&) = delete;

    ~DesktopFilePicker() override {
        if (child_) {
            // `child_` is set only until the process has been waited for, so this cannot hit a
            // stranger that got the same number. Waiting after the kill leaves no zombie behind.
            kill(*child_, SIGKILL);
            waitpid(*child_, nullptr, 0);
        }
        if (output_ >= 0) close(output_);
    }

    std::optional<PickedFile> poll() override {
        if (!child_) return answer_;
        int status = 0;
        const pid_t ended = waitpid(*child_, &status, WNOHANG);
        if (ended == 0) return std::nullopt;
        child_.reset();
        if (ended > 0 && WIFEXITED(status)) readAnswer(WEXITSTATUS(status));
        return answer_;
    }

private:
    // A path is far shorter than a pipe, so it can wait there until the program has ended.
    void readAnswer(int exitStatus) {
        // Status 1 means cancelled; another failure, say 5, leaves NoPicker standing, as does
        // success with nothing printed.
        if (exitStatus == cancelStatus) answer_ = {.outcome = PickedFile::Outcome::Cancelled};
        if (exitStatus != 0) return;

        std::string printed;
        std::array<char, 1024> chunk{};
        for (ssize_t count = 0; (count = read(output_, chunk.data(), chunk.size())) > 0;) {
            printed.append(chunk.data(), count);
        }
        // Just the one newline that ends the output goes, since a file name may itself end with
        // one.
        if (printed.ends_with('\n')) printed.pop_back();
        if (!printed.empty()) answer_ = {.outcome = PickedFile::Outcome::Picked, .path = printed};
    }

    std::optional<pid_t> child_;
    int output_ = -1;
    PickedFile answer_{.outcome = PickedFile::Outcome::NoPicker};
};

}  // namespace

std::unique_ptr<FilePicker> openDesktopFilePicker(const FileRequest& request, std::string program) {
    // No shell is involved, so a title or pattern list with spaces stays one argument without
    // quotes.
    return std::make_unique<DesktopFilePicker>(
        std::vector<std::string>{std::move(program), "--file-selection", fmt::format("--title={}", request.title),
                                 fmt::format("--file-filter={}", request.patterns)});
}

}  // namespace corvane
