/*
 * Takes an account through sign-in, registration, logout, deletion and password recovery. The
 * account is remembered in two places: its email, id and name in the settings, its password in the
 * credential store. rememberAccount writes all but the name, and from there LoginFromPrefs can
 * sign in without the player. The name is stored only once the backend has given or accepted it,
 * and its presence is what isLoggedIn() reports.
 */
#include "engine/core/log.h"
#include "engine/platform/credential_store.h"
#include "online/backend/backend_client.h"
#include "online/backend/protocol.h"
#include "online/play_fab_manager.h"
#include "save/keys/online.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr const char* passwordEntry = "PlayerPassword";

// The backend cannot remove an account, so a deleted one is marked by a display name that begins with this.
constexpr std::string_view deletedMark = "DELETED";

// Only these two codes show that the remembered pair itself is of no use. After any other failure
// signInRemembered just reports the error, since the password may still be right.
bool refusesCredentials(const BackendError& error) {
    return error.code == protocol::wrongPassword.code || error.code == protocol::accountNotFound.code;
}

}  // namespace

void PlayFabManager::LoginFromPrefs() {
    if (!checkInternet() || !settings_.has(keys::playerEmail)) return;
    const std::string email = settings_.get(keys::playerEmail);
    credentials_.read(passwordEntry, [this, email](const std::optional<std::string>& password) {
        // A keyring may take long enough for the player to have logged out.
        if (settings_.get(keys::playerEmail) != email) return;
        if (password) {
            signInRemembered(email, *password);
        } else {
            askForPassword();
        }
    });
}

void PlayFabManager::signInRemembered(const std::string& email, const std::string& password) {
    client_->login(
        email, password, [this](const std::string&) { OnPrefLoginSuccess(); },
        [this](const BackendError& error) {
            OnError(error);
            if (refusesCredentials(error)) askForPassword();
        });
}

void PlayFabManager::OnPrefLoginSuccess() {
    needsPassword_ = false;
    setStatus("");
    GetTitleData();
    GetPlayerData();
    // The setting holds the address last accepted, not a yes or no, so the email of another
    // account differs from it and is sent in its turn.
    if (settings_.get(keys::contactEmailSet) != settings_.get(keys::playerEmail)) {
        logLine("No Recovery Email Set.. Let's Set One");
        AddContactEmail();
    }
}

void PlayFabManager::askForPassword() {
    // Repeated failures leave one notice: the flag stays up until a login succeeds or Logout
    // lowers it.
    if (needsPassword_) return;
    needsPassword_ = true;
    notices_.push_back({.title = "Sign In Again",
                        .text = "Your progress is safe. To use the online features, tap your name on the main menu "
                                "and sign in again."});
}

void PlayFabManager::AddContactEmail() {
    if (!checkInternet()) return;
    const std::string email = settings_.get(keys::playerEmail);
    // The address is captured, so the one stored is the one that was sent, even if the account has
    // changed by the time the answer comes.
    client_->setContactEmail(
        email, [this, email] { settings_.set(keys::contactEmailSet, email); }, onError());
}

void PlayFabManager::LoginButton(const std::string& email, const std::string& password, OnSuccess onLoggedIn) {
    if (!checkInternet()) return;
    setStatus("");
    auto OnLoginSuccess = [this, email, password, onLoggedIn = std::move(onLoggedIn)](const std::string& playerId) {
        // The name of an account that was logged in before must not stand for this one.
        if (settings_.get(keys::playerPlayFabId) != playerId) settings_.erase(keys::playerUsername);
        rememberAccount(email, password, playerId);
        GetPlayerInfo(playerId, onLoggedIn);
    };
    client_->login(email, password, std::move(OnLoginSuccess), onError());
}

// Second half of a login by hand. onLoggedIn runs only if a name arrives that is not marked as
// deleted. If the request fails, the email and password are already remembered, but a different
// account still has no name and isLoggedIn() stays false.
void PlayFabManager::GetPlayerInfo(const std::string& playerId, OnSuccess onLoggedIn) {
    if (!checkInternet()) return;
    auto OnGetUsernameSuccess = [this, onLoggedIn = std::move(onLoggedIn)](const std::string& name) {
        if (name.starts_with(deletedMark)) {
            logLine("That account was deleted..");
            // Logout ends with an empty status, so the message has to be set after it.
            Logout();
            setStatus(
                "Error: This account was deleted. Please contact the development team via the Corvane Discord to "
                "request an account recovery if you would like to continue to use this account.",
                /*isFailure=*/true);
            return;
        }
        // The name is stored first because the upload that follows the cloud load is skipped while
        // isLoggedIn() is false.
        settings_.set(keys::playerUsername, name);
        AddContactEmail();
        GetSavedPlayerProgress();
        onLoggedIn();
    };
    client_->getDisplayName(playerId, std::move(OnGetUsernameSuccess), onError());
}

void PlayFabManager::RegisterButton(const std::string& username, const std::string& email, const std::string& password,
                                    OnSuccess onRegistered) {
    if (!checkInternet()) return;
    setStatus("");
    auto OnRegisterSuccess = [this, username, email, password,
                              onRegistered = std::move(onRegistered)](const std::string& playerId) {
        if (!checkInternet()) return;
        setStatus("User Registered Successfully");
        settings_.set(keys::playerUsername, username);
        // Whatever address was registered before, it was not for this account.
        settings_.erase(keys::contactEmailSet);
        // LoginFromPrefs starts from the email and password written here, so this must come before
        // it. Its success then sends the contact address, since the erased setting cannot match
        // the new email.
        rememberAccount(email, password, playerId);
        LoginFromPrefs();
        onRegistered();
    };
    client_->registerUser(username, email, password, std::move(OnRegisterSuccess),
                          [this](const BackendError& error) { OnLoginError(error); });
}

void PlayFabManager::rememberAccount(const std::string& email, const std::string& password,
                                     const std::string& playerId) {
    settings_.set(keys::playerEmail, email);
    settings_.set(keys::playerPlayFabId, playerId);
    credentials_.write(passwordEntry, password);
    needsPassword_ = false;
}

void PlayFabManager::Logout() {
    settings_.erase(keys::playerUsername, keys::playerEmail);
    credentials_.write(passwordEntry, std::nullopt);
    client_->signOut();
    // A count left above zero would make GetPlayerData return at once, and GetSavedPlayerProgress
    // wait for answers that belong to the account just left.
    giftRequestsInFlight_ = 0;
    loadAfterGifts_ = false;
    needsPassword_ = false;
    setStatus("");
}

void PlayFabManager::DeleteAccount(OnSuccess onDeleted) {
    if (!checkInternet()) return;
    setStatus("");
    auto OnDeletePlayerSuccess = [this, onDeleted = std::move(onDeleted)] {
        Logout();
        onDeleted();
    };
    // For the id "AB12" the name becomes "DELETEDAB12", which GetPlayerInfo recognises by its
    // beginning at the next login by hand. Logout waits for the answer, so a failed request leaves
    // the player logged in.
    const std::string name = std::string(deletedMark) + settings_.get(keys::playerPlayFabId);
    if (client_->setDisplayName(name, std::move(OnDeletePlayerSuccess), onError()) == Sending::NotSignedIn) {
        setStatus("Error: Sign in again before deleting this account.", /*isFailure=*/true);
    }
}

void PlayFabManager::ResetPassword(const std::string& email, OnSuccess onSent) {
    if (!checkInternet()) return;
    setStatus("");
    auto PasswordResetSent = [this, onSent = std::move(onSent)] {
        if (!checkInternet()) return;
        logLine("Account recovery email sent");
        setStatus(
            "Account Recovery Email has been sent. Follow the instructions in the email to receive a Recovery Code, "
            "that can then be used to reset your password.");
        onSent();
    };
    client_->sendRecoveryEmail(email, std::move(PasswordResetSent), onError());
}

void PlayFabManager::ChangePassword(const std::string& recoveryCode, const std::string& newPassword) {
    if (!checkInternet()) return;
    setStatus("Waiting..");
    // The credential store keeps the password it had. If the backend refuses that one at the next
    // LoginFromPrefs, askForPassword tells the player to sign in again.
    client_->resetPassword(
        recoveryCode, newPassword,
        [this] {
            setStatus("Password Changed Successfully!");
            logLine("Password changed!");
        },
        [this](const BackendError& error) { setStatus(error.httpError, /*isFailure=*/true); });
}

}  // namespace corvane
