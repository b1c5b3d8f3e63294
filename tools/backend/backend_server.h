#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "online/backend/local_backend.h"

namespace corvane {

// Serves a local backend over plain HTTP, to this machine only, on threads of its own until it is destroyed.
class BackendServer {
public:
    // `clock` answers seconds since 1970, and is asked from the server's threads.
    BackendServer(LocalBackend::Options options, std::function<std::int64_t()> clock);
    ~BackendServer();

    // Port 0 takes any that is free. Answers the port it listens on; none when it cannot be had.
    std::optional<int> start(int port);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace corvane
