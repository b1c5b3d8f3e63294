#pragma once

#include <functional>
#include <string>

namespace corvane {

// One POST to the backend. The ticket and the key travel as headers, and are left out when empty.
struct HttpRequest {
    std::string path;
    std::string body;
    std::string contentType = "application/json";
    std::string ticket;
    std::string secretKey;
};

struct HttpAnswer {
    int status = 0;  // 0 when no whole answer came
    std::string body;
    std::string failure;  // why not, when the status is 0
};

// Carries requests to a backend without making its caller wait. Each handler runs exactly once, inside a later poll(),
// unless the transport is destroyed first.
class Transport {
public:
    using Handler = std::function<void(const HttpAnswer&)>;

    virtual ~Transport() = default;

    virtual void post(HttpRequest request, Handler handler) = 0;

    // Runs the handlers of the answers that have come, oldest request first. A handler may post.
    virtual void poll() = 0;

    // Whether any handler has yet to run.
    virtual bool busy() const = 0;

    // Blocks until the next poll() has an answer for every request posted so far. For tools; the game never waits.
    virtual void awaitAnswers() = 0;
};

}  // namespace corvane
