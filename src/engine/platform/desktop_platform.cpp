/*
 * Answers from the system clock, the network interfaces, SDL and the environment. The functions
 * here keep no results, so each call asks the system afresh.
 */
#include "engine/platform/desktop_platform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/platform/file_picker.h"

namespace corvane {

std::int64_t DesktopPlatform::now() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// True once an interface other than loopback is running with an IPv4 or IPv6 address, which does
// not prove that any server answers. An entry may come without an address, hence the test for
// null.
bool DesktopPlatform::networkReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // a request will tell
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool running = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        reachable = reachable || (running && (family == AF_INET || family == AF_INET6));
    }
    freeifaddrs(interfaces);
    return reachable;
}

void DesktopPlatform::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logLine("Cannot open {}: {}", url, SDL_GetError());
}

std::string DesktopPlatform::clipboardText() const {
    // The text belongs to the caller and must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

std::unique_ptr<FilePicker> DesktopPlatform::pickFile(const FileRequest& request) {
    return openDesktopFilePicker(request);
}

std::filesystem::path userDataFolder(std::string_view application) {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    // An unset or relative XDG_DATA_HOME is passed over: with HOME=/home/player, the application
    // "game" gets /home/player/.local/share/game.
    const auto dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / application;
}

}  // namespace corvane
