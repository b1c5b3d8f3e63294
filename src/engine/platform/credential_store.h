#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace corvane {

// Keeps secrets out of every file of the game's. This one holds them in memory, for one run; a subclass may keep them
// somewhere that lasts. Nothing here waits.
class CredentialStore {
public:
    using OnRead = std::function<void(const std::optional<std::string>&)>;

    virtual ~CredentialStore() = default;

    // `onRead` runs once: at once, or inside a later poll(). None when there is no such entry to be had.
    virtual void read(const std::string& name, OnRead onRead);
    // None deletes the entry.
    virtual void write(const std::string& name, std::optional<std::string> secret);
    // Once a frame.
    virtual void poll() {}

protected:
    bool remembers(const std::string& name) const { return entries_.contains(name); }

private:
    std::map<std::string, std::optional<std::string>> entries_;
};

}  // namespace corvane
