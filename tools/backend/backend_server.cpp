/*
 * Puts a LocalBackend behind an HTTP server on the loopback address. The constructor sets up the
 * server, start() binds the port and listens on a thread, and the destructor stops it. Each POST,
 * whatever its path, becomes one call of the backend, which decides by path and answers in JSON.
 */
#include "backend/backend_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "online/backend/protocol.h"

namespace corvane {
namespace {

constexpr const char* loopback = "127.0.0.1";
// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr std::size_t largestRequest = 4 << 20;

// A header that was not sent arrives as an empty string, so the backend cannot tell it from an
// empty one.
HttpRequest requestOf(const httplib::Request& request) {
    return {.path = request.path,
            .body = request.body,
            .contentType = request.get_header_value("Content-Type"),
            .ticket = request.get_header_value(std::string(protocol::ticketHeader)),
            .secretKey = request.get_header_value(std::string(protocol::secretKeyHeader))};
}

// The library's default would let a second server share the port unnoticed.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct BackendServer::State {
    LocalBackend backend;
    std::function<std::int64_t()> clock;
    std::mutex backendMutex;
    httplib::Server http;
    // Last, so that it is destroyed first: its thread is joined while the server and the backend
    // it uses still exist.
    std::jthread listener;

    State(LocalBackend::Options options, std::function<std::int64_t()> clock)
        : backend(std::move(options)), clock(std::move(clock)) {}
};

BackendServer::BackendServer(LocalBackend::Options options, std::function<std::int64_t()> clock)
    : state_(std::make_unique<State>(std::move(options), std::move(clock))) {
    httplib::Server& http = state_->http;
    http.set_payload_max_length(largestRequest);
    http.set_socket_options(reuseAddressOnly);
    http.set_tcp_nodelay(true);
    // An idle connection would hold one of the few threads.
    http.set_keep_alive_max_count(1);
    http.Post(".*", [&state = *state_](const httplib::Request& request, httplib::Response& response) {
        // The library calls this from several threads, while the backend and the clock are used by
        // one at a time.
        const std::scoped_lock lock(state.backendMutex);
        const HttpAnswer answer = state.backend.answer(requestOf(request), state.clock());
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    });
}

BackendServer::~BackendServer() {
    // Makes the listening call return. Without it, joining the listener would wait for ever.
    state_->http.stop();
}

std::optional<int> BackendServer::start(int port) {
    httplib::Server& http = state_->http;
    if (port == 0) {
        // Answers a negative number when no port can be had, which is caught below.
        port = http.bind_to_any_port(loopback);
    } else if (!http.bind_to_port(loopback, port)) {
        return std::nullopt;
    }
    if (port < 0) return std::nullopt;

    state_->listener = std::jthread([&http] { http.listen_after_bind(); });
    // Until it runs, stop() would be lost on it.
    while (!http.is_running()) std::this_thread::yield();
    return port;
}

}  // namespace corvane
