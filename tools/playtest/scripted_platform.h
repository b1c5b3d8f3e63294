#pragma once

#include <vector>

#include "engine/platform/credential_store.h"
#include "engine/platform/platform.h"

namespace corvane::playtest {

// A machine that does what it is told and touches nothing of the real one.
class ScriptedPlatform : public Platform {
public:
    std::int64_t now() const override { return wallClock + frames / framesPerSecond; }
    bool networkReachable() const override { return online; }
    bool loopbackReachable() const override { return online; }
    CredentialStore& credentials() override { return secrets; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string clipboardText() const override { return clipboard; }

    static constexpr int framesPerSecond = 60;

    std::int64_t wallClock = 0;  // before the first frame
    std::int64_t frames = 0;
    bool online = true;
    CredentialStore secrets;
    std::string clipboard;
    std::vector<std::string> openedUrls;
};

}  // namespace corvane::playtest
