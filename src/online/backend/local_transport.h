#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "online/backend/local_backend.h"
#include "online/backend/transport.h"

namespace corvane {

// Hands requests to a local backend inside this process. The backend works on a thread of its own, so that hashing a
// password or writing to disk costs the caller no time; neither the thread nor any file exists before the first
// request. Requests are served in order, and those still waiting when the transport is destroyed are served first.
// `clock` answers seconds since 1970 and is asked only inside post().
std::unique_ptr<Transport> makeLocalTransport(LocalBackend::Options options, std::function<std::int64_t()> clock);

}  // namespace corvane
