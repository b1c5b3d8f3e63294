/*
 * Holds what the operations share: the polling that brings their answers, the status text, the
 * error handling and the queue of notices. onError() makes the handler that many requests pass for
 * a failure, and it ends in the status text. Each new status replaces the one before it, together
 * with its failure flag.
 */
#include "online/play_fab_manager.h"

#include "engine/core/log.h"
#include "engine/platform/credential_store.h"
#include "online/backend/backend_client.h"
#include "save/keys/online.h"
#include "save/settings.h"

namespace corvane {

PlayFabManager::PlayFabManager(Settings& settings, const DriverNames& cars, CredentialStore& credentials,
                               std::unique_ptr<BackendClient> client, Options options)
    : settings_(settings),
      cars_(cars),
      credentials_(credentials),
      client_(std::move(client)),
      options_(std::move(options)) {}

// Defined here because the header only declares BackendClient, and destroying the unique_ptr needs
// the complete type.
PlayFabManager::~PlayFabManager() = default;

void PlayFabManager::poll() {
    credentials_.poll();
    client_->transport().poll();
}

bool PlayFabManager::isBusy() const {
    return client_->transport().busy();
}

void PlayFabManager::awaitAnswers() {
    client_->transport().awaitAnswers();
}

bool PlayFabManager::checkInternet() const {
    if (isReachable()) return true;
    logLine("No Internet Connection");
    return false;
}

bool PlayFabManager::isLoggedIn() const {
    return settings_.has(keys::playerUsername);
}

bool PlayFabManager::isSignedIn() const {
    return client_->isSignedIn();
}

Notice PlayFabManager::takeNotice() {
    Notice notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

void PlayFabManager::setStatus(std::string text, bool isFailure) {
    errorMessageBuffer_ = std::move(text);
    statusIsFailure_ = isFailure;
}

void PlayFabManager::OnError(const BackendError& error) {
    logLine("Something went wrong..");
    logLine("{}", error.report);
    OnLoginError(error);
}

// For the report "login Wrong password" the status reads "Error: Wrong password". Without a space,
// find() gives npos, which wraps to 0 when 1 is added, so the whole report is kept.
void PlayFabManager::OnLoginError(const BackendError& error) {
    // The report's first word is the request's path, which means nothing to a player.
    setStatus("Error: " + error.report.substr(error.report.find(' ') + 1), /*isFailure=*/true);
}

PlayFabManager::ErrorHandler PlayFabManager::onError(std::function<void()> afterwards) {
    return [this, afterwards = std::move(afterwards)](const BackendError& error) {
        OnError(error);
        if (afterwards) afterwards();
    };
}

}  // namespace corvane
