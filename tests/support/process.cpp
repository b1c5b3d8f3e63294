/*
 * Runs a program through env with its input and output on pipes, to be talked to line by line and
 * then waited for once, by finish, stop or the destructor.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace corvane::test {

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) {
    // Gives env NAME=value command, in the order env expects. As env is what gets spawned, an
    // unknown command shows up as its exit status and not as an exception here.
    command.insert(command.begin(), environment.begin(), environment.end());
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int in[2], out[2];
    // Close-on-exec keeps the child from inheriting the parent's ends. If it held the write end of
    // its own input, closing input_ would never let it read the end.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const int error = posix_spawnp(&id_, "env", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // While this copy of the write end stayed open, readLine would never see the output end.
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
    if (error != 0) throw std::runtime_error("cannot start a process");
}

Process::~Process() {
    // finish leaves id_ at -1, and kill takes -1 to mean every process it may signal.
    if (id_ > 0) stop(SIGTERM);
    close(output_);
}

void Process::writeLine(const std::string& line) {
    const std::string bytes = line + '\n';
    if (write(input_, bytes.data(), bytes.size()) != std::ssize(bytes)) throw std::runtime_error("cannot write");
}

std::optional<std::string> Process::readLine() {
    std::string line;
    // Reading single bytes leaves what follows the newline in the pipe for the next call. A last
    // line without a newline is dropped.
    for (char byte = 0; read(output_, &byte, 1) == 1; line += byte) {
        if (byte == '\n') return line;
    }
    return std::nullopt;
}

int Process::finish() {
    close(input_);
    int status = 0;
    waitpid(std::exchange(id_, -1), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::stop(int signal) {
    kill(id_, signal);
    return finish();
}

}  // namespace corvane::test
