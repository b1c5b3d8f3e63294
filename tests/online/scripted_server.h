#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace corvane::test {

// A whole HTTP answer.
std::string httpAnswer(int status, const std::string& body);

// A loopback socket that answers every request with the same bytes, however wrong, and hangs up.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    const std::string& endpoint() const { return endpoint_; }
    // None keeps the connection open without a word.
    void answerWith(std::optional<std::string> bytes);
    // Later connections are refused.
    void goDown();
    // As they came, headers and all.
    std::vector<std::string> requests() const;

private:
    void serve();

    int socket_;
    std::string endpoint_;
    mutable std::mutex mutex_;
    std::optional<std::string> answer_;
    std::vector<std::string> requests_;
    std::vector<int> leftHanging_;
    std::thread thread_;
};

}  // namespace corvane::test
