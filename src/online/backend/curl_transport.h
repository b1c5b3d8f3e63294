#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "online/backend/transport.h"

namespace corvane {

inline constexpr std::chrono::milliseconds defaultRequestTimeout = std::chrono::seconds(12);

bool isLoopbackEndpoint(const std::string& endpoint);
// Whether passwords may be sent to this base address: HTTPS anywhere, or plain HTTP to a loopback address.
bool isSafeEndpoint(const std::string& endpoint);

// Posts to `endpoint` followed by each request's path. Certificates are verified and redirects are not followed.
// With an endpoint that is not safe, nothing is sent and every request fails.
std::unique_ptr<Transport> makeCurlTransport(std::string endpoint,
                                             std::chrono::milliseconds timeout = defaultRequestTimeout);

}  // namespace corvane
