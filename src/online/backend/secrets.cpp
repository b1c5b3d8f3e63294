#include "online/backend/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <cstdlib>
#include <span>
#include <vector>

namespace corvane {
namespace {

constexpr int secretKeyDigits = 50;

// Argon2id with little memory and more passes, since it may run inside the game.
constexpr std::size_t hashMemory = 7 << 20;
constexpr unsigned long long hashPasses = 5;

// May be called any number of times, from any thread. It fails only where there is no randomness to be had at all.
void startSodium() {
    if (sodium_init() < 0) std::abort();
}

std::string toHex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

}  // namespace

std::string randomHex(int digits) {
    startSodium();
    std::vector<unsigned char> bytes((digits + 1) / 2);
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes).substr(0, digits);
}

std::string makeSecretKey() {
    return randomHex(secretKeyDigits);
}

std::string digestOf(std::string_view text) {
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return toHex(digest);
}

bool isSameSecret(std::string_view one, std::string_view other) {
    const std::string first = digestOf(one);
    const std::string second = digestOf(other);
    return sodium_memcmp(first.data(), second.data(), first.size()) == 0;
}

std::optional<std::string> hashPassword(std::string_view password) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), hashPasses, hashMemory) != 0) {
        return std::nullopt;
    }
    return hash.data();
}

bool matchesPassword(const std::string& hash, std::string_view password) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace corvane
