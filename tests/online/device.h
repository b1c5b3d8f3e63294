#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "backend/backend_server.h"
#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "engine/platform/credential_store.h"
#include "online/play_fab_manager.h"
#include "save/settings.h"
#include "support/temp_folder.h"

namespace corvane::test {

inline const std::string titleId = "7B3E1";
inline const std::string secretKey = "KEYOFTHETESTS";
inline const std::string password = "plum & kettle=1";

std::string emailOf(const std::string& name);
std::string loopbackEndpoint(int port);
// The code in the newest mail of an outbox.
std::string recoveryCodeIn(const std::filesystem::path& outbox);
// Whether any file below the folder holds the text.
bool anyFileHolds(const std::filesystem::path& folder, std::string_view text);

// The local backend behind a real socket.
struct Server {
    TempFolder folder;
    std::atomic<std::int64_t> now = 1'900'000'000;
    BackendServer http{{.folder = folder.path(), .titleId = titleId, .secretKey = secretKey},
                       [this] { return now.load(); }};
    std::string endpoint = loopbackEndpoint(http.start(0).value_or(0));

    void publish(const DataTable& titleData) const;
};

// A freshly installed game without its screens.
struct Device {
    explicit Device(const std::string& endpoint, PlayFabManager::Options options = {},
                    std::chrono::milliseconds timeout = std::chrono::minutes(1));

    // Until nothing is in flight.
    void settle();
    // One round of answers.
    void step();

    // These settle, and say whether the screen would have been told to go on.
    bool registerAs(const std::string& name);
    bool logInAs(const std::string& name, const std::string& withPassword = password);
    void openMainMenu();
    void sync();

    std::vector<Notice> takeNotices();

    bool reachable = true;
    Settings settings;
    ModData mods{settings, "no-mods"};
    DriverNames cars{settings, mods};
    CredentialStore credentials;
    PlayFabManager online;
};

}  // namespace corvane::test
