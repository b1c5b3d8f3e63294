#pragma once

#include <filesystem>

#include "engine/platform/keyring.h"
#include "engine/platform/platform.h"

namespace corvane {

class DesktopPlatform : public Platform {
public:
    // The keyring keeps a separate entry for each data folder.
    explicit DesktopPlatform(const std::filesystem::path& dataFolder) : keyring_(openKeyring(dataFolder.string())) {}

    std::int64_t now() const override;
    bool networkReachable() const override;
    bool loopbackReachable() const override { return true; }
    CredentialStore& credentials() override { return *keyring_; }
    void openUrl(const std::string& url) override;
    std::string clipboardText() const override;
    std::unique_ptr<FilePicker> pickFile(const FileRequest& request) override;

private:
    std::unique_ptr<CredentialStore> keyring_;
};

// Where an application keeps this user's data: under $XDG_DATA_HOME, or ~/.local/share.
std::filesystem::path userDataFolder(std::string_view application);

}  // namespace corvane
