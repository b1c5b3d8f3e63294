/*
 * Answers HTTP clients from a thread of its own, one connection after another: it accepts, reads a
 * request, records it, then sends the set bytes or keeps the connection open. That thread and the
 * test's calls share the answer and the recorded requests under one mutex. Stopping means shutting
 * the listening socket down, which ends the accept loop, and then joining the thread.
 */
#include "scripted_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "device.h"

namespace corvane::test {
namespace {

bool isWhole(const std::string& request) {
    const std::string lengthHeader = "Content-Length: ";
    const std::size_t length = request.find(lengthHeader);
    const std::size_t headersEnd = request.find("\r\n\r\n");
    // The 4 is the blank line itself: headers that end at 100 with a length of 20 need 124 bytes.
    // A request without a Content-Length does not count as whole.
    return headersEnd != request.npos && length != request.npos &&
           request.size() >= headersEnd + 4 + std::stoul(request.substr(length + lengthHeader.size()));
}

std::string readRequest(int connection) {
    std::string request;
    char bytes[4096];
    // A TLS greeting is no request, and would never become one.
    while (!isWhole(request) && (request.empty() || request.starts_with('P'))) {
        const ssize_t count = read(connection, bytes, sizeof bytes);
        if (count <= 0) break;
        request.append(bytes, count);
    }
    return request;
}

}  // namespace

std::string httpAnswer(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} Words\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                       body);
}

ScriptedServer::ScriptedServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(socket_, SOMAXCONN);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    endpoint_ = loopbackEndpoint(ntohs(address.sin_port));
    thread_ = std::thread([this] { serve(); });
}

ScriptedServer::~ScriptedServer() {
    // The thread must have ended before the descriptors are closed, and from then on leftHanging_
    // can be read without the lock.
    goDown();
    close(socket_);
    for (const int connection : leftHanging_) close(connection);
}

void ScriptedServer::answerWith(std::optional<std::string> bytes) {
    const std::scoped_lock lock(mutex_);
    answer_ = std::move(bytes);
}

void ScriptedServer::goDown() {
    shutdown(socket_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
}

std::vector<std::string> ScriptedServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void ScriptedServer::serve() {
    for (int connection = 0; (connection = accept(socket_, nullptr, nullptr)) >= 0;) {
        const std::string request = readRequest(connection);
        const std::scoped_lock lock(mutex_);
        // Recorded before the answer goes out, so a client that has its answer finds its request
        // in the list.
        requests_.push_back(request);
        if (!answer_) {
            leftHanging_.push_back(connection);
            continue;
        }
        send(connection, answer_->data(), answer_->size(), MSG_NOSIGNAL);
        close(connection);
    }
}

}  // namespace corvane::test
