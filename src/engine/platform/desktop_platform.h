#pragma once

#include <filesystem>

#include "engine/platform/platform.h"

namespace corvane {

class DesktopPlatform : public Platform {
public:
    std::int64_t now() const override;
    bool networkReachable() const override;
    void openUrl(const std::string& url) override;
    std::string clipboardText() const override;
};

// Where an application keeps this user's data: under $XDG_DATA_HOME, or ~/.local/share.
std::filesystem::path userDataFolder(std::string_view application);

}  // namespace corvane
