/*
 * Checks that a keyring whose session bus never answers, or has since gone away, still keeps
 * secrets for the run: a write is read back, a removal holds, and a read ends instead of waiting
 * for ever.
 */
#include "engine/platform/keyring.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "scripted_server.h"

namespace corvane::test {
namespace {

// Turns the callback of read() into a plain return value by polling until it has been called. The
// callback writes to locals, so the loop must not be left before it has run.
std::optional<std::string> readFrom(CredentialStore& store, const std::string& name) {
    bool answered = false;
    std::optional<std::string> secret;
    store.read(name, [&](const std::optional<std::string>& found) {
        answered = true;
        secret = found;
    });
    while (!answered) store.poll();
    return secret;
}

// One test, because a process connects to its session bus only once.
TEST(Keyring, WhenFrozenOrMissingSecretsLastForTheRun) {
    std::optional<ScriptedServer> silentBus(std::in_place);
    const std::string port = silentBus->endpoint().substr(silentBus->endpoint().rfind(':') + 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("tcp:host=127.0.0.1,port=" + port).c_str(), 1);
    const auto keyring = openKeyring("test", std::chrono::milliseconds(300));

    EXPECT_EQ(readFrom(*keyring, "PlayerPassword"), std::nullopt);
    keyring->write("PlayerPassword", "plum");
    EXPECT_EQ(readFrom(*keyring, "PlayerPassword"), "plum");

    silentBus.reset();
    EXPECT_EQ(readFrom(*keyring, "Other"), std::nullopt);
    keyring->write("PlayerPassword", std::nullopt);
    EXPECT_EQ(readFrom(*keyring, "PlayerPassword"), std::nullopt);
}

}  // namespace
}  // namespace corvane::test
