#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/credential_store.h"

namespace corvane {

// Long enough for the player to answer the keyring's own unlock prompt.
inline constexpr std::chrono::milliseconds defaultKeyringTimeout = std::chrono::seconds(20);

// A credential store on the desktop's keyring. `profile` keeps the entries of different data folders apart.
// Where there is no keyring, or it does not answer in time, entries last for this run only.
std::unique_ptr<CredentialStore> openKeyring(std::string profile,
                                             std::chrono::milliseconds timeout = defaultKeyringTimeout);

}  // namespace corvane
