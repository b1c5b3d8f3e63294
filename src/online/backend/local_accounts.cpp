/*
 * Carries out sign-in, registration, profile and password recovery against the database that comes
 * with the call. Tickets and recovery codes are random texts of which the database receives just
 * the digest, so what a client presents is digested again before it is looked up.
 * sendRecoveryEmail() leaves a code in the outbox and resetPassword() redeems it. The operations
 * open no transaction of their own: a refusal can follow a write, and it is up to the caller not
 * to commit then.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "online/backend/local_operations.h"
#include "online/backend/secrets.h"

namespace corvane::local {
namespace {

constexpr int playerIdDigits = 16;
constexpr int ticketDigits = 64;
constexpr int recoveryCodeDigits = 16;
constexpr std::int64_t ticketSeconds = 24 * 60 * 60;
constexpr std::int64_t recoveryCodeMinutes = 30;
constexpr std::size_t longestEmail = 254;

// Takes an unsigned byte on purpose: as a signed char, the bytes of UTF-8 letters would be
// negative and count as control characters.
bool isControl(unsigned char byte) {
    return byte < ' ';
}

// Both bounds are allowed. The length is what countCharacters() gives, not the size in bytes.
std::optional<Refusal> checkLength(const std::string& field, std::string_view text, int least, int most) {
    const int length = countCharacters(text);
    if (length >= least && length <= most) return std::nullopt;
    return invalidField(field, fmt::format("{} must be between {} and {} characters.", field, least, most));
}

std::optional<Refusal> checkUsername(std::string_view name) {
    // The test against 0x80 keeps letters to ASCII whatever the locale says. An empty name passes
    // this test and is refused by its length.
    const auto isAllowed = [](unsigned char byte) { return byte < 0x80 && std::isalnum(byte) != 0; };
    if (!std::ranges::all_of(name, isAllowed)) return invalidField("Username", "Username contains invalid characters.");
    return checkLength("Username", name, 3, 20);
}

std::optional<Refusal> checkDisplayName(std::string_view name) {
    if (std::ranges::any_of(name, isControl)) {
        return invalidField("DisplayName", "DisplayName contains invalid characters.");
    }
    return checkLength("DisplayName", name, 3, 25);
}

std::optional<Refusal> checkPassword(std::string_view password) {
    return checkLength("Password", password, 6, 100);
}

bool isEmailAddress(std::string_view text) {
    if (text.size() > longestEmail || text.find(' ') != text.npos || std::ranges::any_of(text, isControl)) return false;
    const std::vector<std::string_view> halves = split(text, '@');
    if (halves.size() != 2 || halves[0].empty()) return false;
    const std::vector<std::string_view> labels = split(halves[1], '.');
    return labels.size() >= 2 && std::ranges::none_of(labels, &std::string_view::empty);
}

std::optional<Refusal> checkEmail(const std::string& field, std::string_view email) {
    if (isEmailAddress(email)) return std::nullopt;
    return invalidField(field, "Email address is not valid.");
}

// A field that is missing or no text reads as empty, which the length and e-mail checks then
// refuse.
std::string textOf(const Call& call, std::string_view field) {
    return textField(call.body, field).value_or("");
}

// User names are unique and never change, so this is unique too, and the same on every run.
std::string playerIdFor(std::string_view username) {
    // Lower-cased first, so that Kite and KITE come to the same id.
    return digestOf(toLower(username)).substr(0, playerIdDigits);
}

// Each new session also clears out the expired tickets, so they do not pile up. The ticket in
// clear leaves in this answer and is not stored. It runs for 86,400 seconds: one made at 1,000
// expires at 87,400.
Json startSession(const Call& call, const Account& account) {
    const std::string ticket = randomHex(ticketDigits);
    call.database.dropExpiredTickets(call.now);
    call.database.addTicket(digestOf(ticket), account.id, call.now + ticketSeconds);
    return {{"PlayFabId", account.id}, {"SessionTicket", ticket}};
}

// Gives the first refusal in the order listed, with the form of all four fields coming before any
// question of what is taken.
std::optional<Refusal> checkNewAccount(const Call& call, const Account& account, std::string_view password) {
    for (const std::optional<Refusal>& refusal : {checkUsername(account.username), checkEmail("Email", account.email),
                                                  checkPassword(password), checkDisplayName(account.displayName)}) {
        if (refusal) return refusal;
    }
    BackendDatabase& database = call.database;
    if (database.findAccount(AccountField::Email, account.email)) {
        return Refusal{protocol::emailTaken, "Email", "Email address already exists. "};
    }
    if (database.findAccount(AccountField::Username, account.username)) return Refusal{protocol::usernameTaken};
    if (database.findAccount(AccountField::DisplayName, account.displayName))
        return Refusal{protocol::displayNameTaken};
    return std::nullopt;
}

// States the minutes from the same constant that sets the code's expiry, so the two cannot drift
// apart.
std::string recoveryMail(const Account& account, std::string_view code) {
    return fmt::format(
        "To: {}\n"
        "Subject: Your Corvane recovery code\n"
        "\n"
        "Hello {},\n"
        "\n"
        "Recovery Code: {}\n"
        "\n"
        "Enter it in the game to set a new password. It works once, for {} minutes.\n",
        account.contactEmail, account.displayName, code, recoveryCodeMinutes);
}

}  // namespace

Outcome login(const Call& call) {
    const std::string email = textOf(call, "Email");
    const std::string password = textOf(call, "Password");
    if (std::optional<Refusal> refusal = checkEmail("Email", email)) return *refusal;
    if (std::optional<Refusal> refusal = checkPassword(password)) return *refusal;

    // Looked up by the address given at registration. The contact address is not a way to sign in.
    const std::optional<Account> account = call.database.findAccount(AccountField::Email, email);
    if (!account) return Refusal{protocol::accountNotFound};
    if (!matchesPassword(account->passwordHash, password)) return Refusal{protocol::wrongPassword};
    return startSession(call, *account);
}

Outcome registerUser(const Call& call) {
    const std::string username = textOf(call, "Username");
    const std::string password = textOf(call, "Password");
    // Filled before anything is checked, but nothing is saved until checkNewAccount() has passed.
    // The contact address is not set here, and sendRecoveryEmail() refuses an account without one,
    // so setContactEmail() has to come first.
    Account account = {.id = playerIdFor(username),
                       .username = username,
                       .email = textOf(call, "Email"),
                       .displayName = textField(call.body, "DisplayName").value_or(username)};
    if (std::optional<Refusal> refusal = checkNewAccount(call, account, password)) return *refusal;

    // Hashing waits until the other checks have passed, and when it fails, no account is saved.
    const std::optional<std::string> hash = hashPassword(password);
    if (!hash) return Refusal{protocol::unavailable};
    account.passwordHash = *hash;
    call.database.saveAccount(account);
    return startSession(call, account);
}

// Without an id this is the caller's own profile. Any signed-in player may ask for another's, so
// the answer leaves out the e-mail addresses.
Outcome getProfile(const Call& call) {
    const std::string playerId = textField(call.body, "PlayFabId").value_or(call.playerId);
    const std::optional<Account> account = call.database.findAccount(AccountField::Id, playerId);
    if (!account) return Refusal{protocol::playerNotInGame};
    return Json{{"PlayerProfile", {{"PlayerId", account->id}, {"DisplayName", account->displayName}}}};
}

Outcome setContactEmail(const Call& call) {
    std::optional<Account> account = call.database.findAccount(AccountField::Id, call.playerId);
    if (!account) return Refusal{protocol::accountNotFound};
    // This changes a copy, so a refused address leaves the stored account as it was.
    account->contactEmail = textOf(call, "EmailAddress");
    if (std::optional<Refusal> refusal = checkEmail("EmailAddress", account->contactEmail)) return *refusal;
    call.database.saveAccount(*account);
    return Json::object();
}

Outcome setDisplayName(const Call& call) {
    std::optional<Account> account = call.database.findAccount(AccountField::Id, call.playerId);
    if (!account) return Refusal{protocol::accountNotFound};
    account->displayName = textOf(call, "DisplayName");
    if (std::optional<Refusal> refusal = checkDisplayName(account->displayName)) return *refusal;

    const std::optional<Account> holder = call.database.findAccount(AccountField::DisplayName, account->displayName);
    // The holder may be the caller, who can set the name they already have.
    if (holder && holder->id != account->id) return Refusal{protocol::displayNameTaken};
    call.database.saveAccount(*account);
    return Json{{"DisplayName", account->displayName}};
}

Outcome sendRecoveryEmail(const Call& call) {
    const std::string email = textOf(call, "Email");
    if (std::optional<Refusal> refusal = checkEmail("Email", email)) return *refusal;
    const std::optional<Account> account = call.database.findAccount(AccountField::Email, email);
    if (!account) return Refusal{protocol::accountNotFound};
    if (account->contactEmail.empty()) return Refusal{protocol::noContactEmail};

    // The mail is the one place where the code stands in clear.
    const std::string code = randomHex(recoveryCodeDigits);
    const std::int64_t number =
        call.database.addRecoveryCode(digestOf(code), account->id, call.now + recoveryCodeMinutes * 60);
    // The number is padded to four digits but not cut: 7 gives recovery-0007.txt and 12345 gives
    // recovery-12345.txt.
    const std::filesystem::path mail = call.outbox / fmt::format("recovery-{:04}.txt", number);
    // The code is already in the database here. The refusal keeps the caller from committing it,
    // so no code remains that nobody was sent.
    if (!writeFileAtomically(mail, recoveryMail(*account, code))) return Refusal{protocol::unavailable};
    return Json::object();
}

Outcome resetPassword(const Call& call) {
    const std::string password = textOf(call, "Password");
    if (std::optional<Refusal> refusal = checkPassword(password)) return *refusal;

    // Upper-cased so that a code typed in small letters still matches. This relies on randomHex()
    // giving capitals, because the digest was taken of the code as it was made.
    const std::optional<RecoveryCode> code = call.database.findRecoveryCode(digestOf(toUpper(textOf(call, "Token"))));
    if (!code) return Refusal{protocol::unknownCode};
    // Tested before the expiry, so a used code is reported as spent even when its time is over as
    // well.
    if (code->spent) return Refusal{protocol::spentCode};
    // A code made at 1,000 expires at 2,800: it works at 2,799 and no longer at 2,800.
    if (call.now >= code->expires) return Refusal{protocol::expiredCode};

    std::optional<Account> account = call.database.findAccount(AccountField::Id, code->playerId);
    const std::optional<std::string> hash = hashPassword(password);
    if (!account || !hash) return Refusal{protocol::unavailable};
    account->passwordHash = *hash;
    call.database.saveAccount(*account);
    // Whoever knew the old password, or holds an older mail, is locked out.
    call.database.revokeTicketsAndCodes(account->id);
    return Json::object();
}

}  // namespace corvane::local
