#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace corvane {

class CredentialStore;
class FilePicker;
struct FileRequest;

// What the game asks of the machine that it runs on. The playtest driver has a stand-in.
class Platform {
public:
    virtual ~Platform() = default;

    // The wall clock, in seconds since 1970.
    virtual std::int64_t now() const = 0;
    virtual bool networkReachable() const = 0;
    // Whether a service on this machine can be reached, which takes no network.
    virtual bool loopbackReachable() const = 0;
    virtual CredentialStore& credentials() = 0;
    // In the player's browser.
    virtual void openUrl(const std::string& url) = 0;
    virtual std::string clipboardText() const = 0;
    // Never null.
    virtual std::unique_ptr<FilePicker> pickFile(const FileRequest& request) = 0;
};

}  // namespace corvane
