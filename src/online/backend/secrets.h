#pragma once

#include <optional>
#include <string>
#include <string_view>

// The local backend's cryptography. Hexadecimal digits are upper-case.
namespace corvane {

// Unguessable: from the system's randomness, never from the game's seed.
std::string randomHex(int digits);
std::string makeSecretKey();

// A fast one-way digest in 64 hexadecimal digits, for storing secrets that are too random to guess.
std::string digestOf(std::string_view text);

// Takes the same time wherever the two differ.
bool isSameSecret(std::string_view one, std::string_view other);

// Salted and deliberately slow. None when there is no memory for it.
std::optional<std::string> hashPassword(std::string_view password);
bool matchesPassword(const std::string& hash, std::string_view password);

}  // namespace corvane
