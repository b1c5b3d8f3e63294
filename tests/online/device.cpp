/*
 * Runs the online part of the game without screens, against a backend reached through a real
 * socket. A Device joins settings, cars and credentials to a PlayFabManager; its helpers start a
 * request, settle until nothing is in flight, and only then report the outcome. The remaining
 * helpers publish title data or look into what the backend wrote to disk.
 */
#include "device.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backend/operator.h"
#include "engine/core/files.h"
#include "online/backend/backend_client.h"
#include "online/backend/curl_transport.h"
#include "rules/game_data.h"
#include "save/keys/player.h"

namespace corvane::test {
namespace {

// A file that yields nothing counts as empty, so a search finds no match there instead of failing.
std::string contentOf(const std::filesystem::path& file) {
    return readFile(file, 64 << 20).value_or("");
}

// The lambda keeps a reference, so flipping the caller's bool takes effect at the next check. The
// bool must outlive the options.
PlayFabManager::Options reachableWhile(const bool& reachable, PlayFabManager::Options options) {
    options.isReachable = [&reachable] { return reachable; };
    return options;
}

}  // namespace

std::string emailOf(const std::string& name) {
    return name + "@example.org";
}

std::string loopbackEndpoint(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

// Newest means the greatest path, not the latest write time. The mail must contain the lead; the
// 16 characters behind it are returned.
std::string recoveryCodeIn(const std::filesystem::path& outbox) {
    std::filesystem::path newest;
    for (const auto& mail : std::filesystem::directory_iterator(outbox)) newest = std::max(newest, mail.path());
    const std::string text = contentOf(newest);
    const std::string lead = "Recovery Code: ";
    return text.substr(text.find(lead) + lead.size(), 16);
}

bool anyFileHolds(const std::filesystem::path& folder, std::string_view text) {
    return std::ranges::any_of(std::filesystem::recursive_directory_iterator(folder), [&](const auto& entry) {
        return contentOf(entry.path()).find(text) != std::string::npos;
    });
}

void Server::publish(const DataTable& titleData) const {
    for (const auto& [key, value] : titleData) EXPECT_EQ(setTitleData(folder.path(), key, value), std::nullopt);
}

Device::Device(const std::string& endpoint, PlayFabManager::Options options, std::chrono::milliseconds timeout)
    : online(settings, cars, credentials,
             std::make_unique<BackendClient>(makeCurlTransport(endpoint, timeout),
                                             BackendClient::Title{.id = titleId, .secretKey = secretKey}),
             reachableWhile(reachable, std::move(options))) {
    settings.set(keys::prizeMoney, startingMoney);
    settings.set(keys::gears, startingGears);
}

void Device::step() {
    online.awaitAnswers();
    online.poll();
}

// An answer can lead to a further request, so one step may not be enough.
void Device::settle() {
    while (online.isBusy()) step();
}

// The callback writes to a local, so everything must settle before the return.
bool Device::registerAs(const std::string& name) {
    bool done = false;
    online.RegisterButton(name, emailOf(name), password, [&] { done = true; });
    settle();
    return done;
}

bool Device::logInAs(const std::string& name, const std::string& withPassword) {
    bool done = false;
    online.LoginButton(emailOf(name), withPassword, [&] { done = true; });
    settle();
    return done;
}

void Device::openMainMenu() {
    online.LoginFromPrefs();
    settle();
}

void Device::sync() {
    online.GetSavedPlayerProgress();
    settle();
}

std::vector<Notice> Device::takeNotices() {
    std::vector<Notice> notices;
    while (online.hasNotice()) notices.push_back(online.takeNotice());
    return notices;
}

}  // namespace corvane::test
