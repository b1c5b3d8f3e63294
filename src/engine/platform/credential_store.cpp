#include "engine/platform/credential_store.h"

namespace corvane {

// NOLINTNEXTLINE(performance-unnecessary-value-param): a store that answers later keeps the callback
void CredentialStore::read(const std::string& name, OnRead onRead) {
    const auto found = entries_.find(name);
    onRead(found != entries_.end() ? found->second : std::nullopt);
}

void CredentialStore::write(const std::string& name, std::optional<std::string> secret) {
    entries_[name] = std::move(secret);
}

}  // namespace corvane
