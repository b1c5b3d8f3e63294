/*
 * Sends HTTP POST requests through one libcurl multi handle and hands each answer to the handler
 * that came with the request. post() queues a transfer, poll() moves the transfers along without
 * blocking and then calls the handlers of those that have an answer. awaitAnswers() blocks until
 * no transfer lacks an answer but calls no handler, so a poll() must follow it. Failures travel
 * the same way as successes: an endpoint that is refused or a connection that breaks becomes an
 * answer that poll() delivers.
 */
#include "online/backend/curl_transport.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <optional>

#include "online/backend/protocol.h"

namespace corvane {
namespace {

// 8 << 20 is 8,388,608 bytes, counted for each transfer by receive().
constexpr std::size_t largestAnswer = 8 << 20;
constexpr long mostConnections = 4;
constexpr int longestPauseMilliseconds = 100;

// Turns a C release function into a deleter type, so that libcurl's handles fit unique_ptr, which
// skips the call for null.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

// Empty when the address cannot be read.
std::string partOf(const std::string& address, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return {};
    // The result is copied out of libcurl's buffer before the temporary owner frees it at the end
    // of the statement.
    return Owned<char, curl_free>(text).get();
}

std::string describe(CURLcode failure) {
    switch (failure) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return "Cannot connect to the server";
        case CURLE_OPERATION_TIMEDOUT: return "The server took too long to answer";
        case CURLE_PEER_FAILED_VERIFICATION: return "The server's certificate could not be verified";
        default: return curl_easy_strerror(failure);
    }
}

// One request from post() to its handler. An empty `answer` means that it is still running. `easy`
// is declared after `headers` and so is destroyed first, because libcurl keeps using the header
// list without copying it.
struct Transfer {
    Transport::Handler handler;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy;
    std::string received;
    std::optional<HttpAnswer> answer;

    void addHeader(std::string_view name, std::string_view value) {
        // The list is released before the append, because the returned head belongs to the same
        // list: a reset that still owned the old head would free what it has just been given.
        headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
};

// libcurl calls this for each piece of the body. Returning less than `count` makes it give up the
// transfer, so with 8,388,600 bytes held, a piece of 16 fails the request instead of growing the
// string further.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    std::string& received = static_cast<Transfer*>(transfer)->received;
    if (received.size() + count > largestAnswer) return 0;
    received.append(bytes, count);
    return count;
}

// Reading the bundle of all trusted certificates takes several frames. From the folder, only the one needed is read.
void preferCertificateFolder(CURL* easy) {
    const char* folder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
    std::error_code ignored;
    if (folder && std::filesystem::is_directory(folder, ignored)) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
}

class CurlTransport final : public Transport {
public:
    // Slashes at the end are dropped because prepare() joins the endpoint and the request's path
    // without adding or removing any.
    CurlTransport(std::string endpoint, std::chrono::milliseconds timeout)
        : endpoint_(std::move(endpoint)), timeout_(timeout) {
        while (endpoint_.ends_with('/')) endpoint_.pop_back();
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
        curl_multi_setopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, mostConnections);
    }

    // Handles must leave the multi handle before they are cleaned up, and everything must be gone
    // before the global cleanup. Left to the members' own destructors, that would happen too late.
    // Handlers still waiting are not called.
    ~CurlTransport() override {
        for (const Transfer& transfer : transfers_) curl_multi_remove_handle(multi_.get(), transfer.easy.get());
        transfers_.clear();
        multi_.reset();
        curl_global_cleanup();
    }

    // Never calls the handler itself, even when the request fails at once, so callers need not
    // expect to be re-entered.
    void post(HttpRequest request, Handler handler) override {
        Transfer& transfer = transfers_.emplace_back(Transfer{.handler = std::move(handler)});
        // Tested before anything is prepared, so a refused request gets no easy handle and its
        // ticket or key goes nowhere.
        if (!isSafeEndpoint(endpoint_)) {
            transfer.answer = {.failure = "The server's address must begin with https://"};
            return;
        }
        prepare(transfer, request);
        if (const CURLMcode failure = curl_multi_add_handle(multi_.get(), transfer.easy.get())) {
            transfer.answer = {.failure = curl_multi_strerror(failure)};
        }
    }

    void poll() override {
        if (transfers_.empty()) return;
        advance();
        // Set aside first, so that what a handler posts waits for the next poll.
        std::list<Transfer> answered;
        for (auto next = transfers_.begin(); next != transfers_.end();) {
            // The iterator moves on before the splice, since afterwards this node belongs to the
            // other list and stepping from it would leave transfers_.
            const auto transfer = next++;
            if (transfer->answer) answered.splice(answered.end(), transfers_, transfer);
        }
        for (const Transfer& transfer : answered) transfer.handler(*transfer.answer);
    }

    // Stays true after awaitAnswers() until poll() has taken the answered transfers out.
    bool busy() const override { return !transfers_.empty(); }

    void awaitAnswers() override {
        const auto unanswered = [](const Transfer& transfer) { return !transfer.answer; };
        while (std::ranges::any_of(transfers_, unanswered)) {
            // Sleeps until there is network activity, but at most 100 milliseconds, so that
            // advance() also gets to notice timeouts.
            curl_multi_poll(multi_.get(), nullptr, 0, longestPauseMilliseconds, nullptr);
            advance();
        }
    }

private:
    void prepare(Transfer& transfer, const HttpRequest& request) const {
        transfer.addHeader("Content-Type", request.contentType);
        if (!request.ticket.empty()) transfer.addHeader(protocol::ticketHeader, request.ticket);
        if (!request.secretKey.empty()) transfer.addHeader(protocol::secretKeyHeader, request.secretKey);

        transfer.easy.reset(curl_easy_init());
        CURL* easy = transfer.easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, (endpoint_ + request.path).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
        // libcurl copies the body, as the request is gone once post() returns. Setting it also
        // makes this a POST.
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        // receive() gets this address back, so the transfer must not move while it runs.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request waits for its name lookup to end.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Through a proxy, plain HTTP would leave the machine after all.
        if (isLoopbackEndpoint(endpoint_)) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        preferCertificateFolder(easy);
    }

    void advance() {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            const auto isMeant = [&](const Transfer& transfer) { return transfer.easy.get() == message->easy_handle; };
            // Each handle in the multi handle belongs to an entry of transfers_, so the search
            // finds one. The result is passed by value because finish() removes the handle, after
            // which the message may no longer be read.
            finish(*std::ranges::find_if(transfers_, isMeant), message->data.result);
        }
    }

    void finish(Transfer& transfer, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi_.get(), transfer.easy.get());
        // An HTTP error status is still an answer: a 404 arrives with its status and body.
        // `failure` is for requests that got no complete answer.
        if (result == CURLE_OK) {
            transfer.answer = {.status = static_cast<int>(status), .body = std::move(transfer.received)};
        } else {
            transfer.answer = {.failure = describe(result)};
        }
    }

    std::string endpoint_;
    std::chrono::milliseconds timeout_;
    Owned<CURLM, curl_multi_cleanup> multi_;
    std::list<Transfer> transfers_;  // a list, because libcurl holds each one's address
};

}  // namespace

bool isLoopbackEndpoint(const std::string& endpoint) {
    const std::string host = partOf(endpoint, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

// An address that cannot be read has an empty scheme and is therefore refused.
bool isSafeEndpoint(const std::string& endpoint) {
    const std::string scheme = partOf(endpoint, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isLoopbackEndpoint(endpoint));
}

std::unique_ptr<Transport> makeCurlTransport(std::string endpoint, std::chrono::milliseconds timeout) {
    return std::make_unique<CurlTransport>(std::move(endpoint), timeout);
}

}  // namespace corvane
