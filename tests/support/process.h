#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane::test {

// Another program, with pipes to its standard input and output. It is ended when this goes away.
class Process {
public:
    // `environment` ("NAME=value") goes before what this process has.
    explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void writeLine(const std::string& line);
    // None once its output has ended.
    std::optional<std::string> readLine();

    // Both answer the exit status, or -1 when a signal ended it. The first closes its input and waits.
    int finish();
    int stop(int signal);

private:
    pid_t id_ = -1;
    int input_ = -1;
    int output_ = -1;
};

}  // namespace corvane::test
