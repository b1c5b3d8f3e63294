#pragma once

#include <vector>

#include "engine/platform/platform.h"

namespace corvane::playtest {

// A machine that does what it is told and touches nothing of the real one.
class ScriptedPlatform : public Platform {
public:
    std::int64_t now() const override { return wallClock + frames / framesPerSecond; }
    bool networkReachable() const override { return online; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string clipboardText() const override { return clipboard; }

    static constexpr int framesPerSecond = 60;

    std::int64_t wallClock = 0;  // before the first frame
    std::int64_t frames = 0;
    bool online = true;
    std::string clipboard;
    std::vector<std::string> openedUrls;
};

}  // namespace corvane::playtest
