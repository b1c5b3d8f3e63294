#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/backend/answers.h"
#include "online/notice.h"

namespace corvane {

class BackendClient;
class CredentialStore;
class DriverNames;
class Settings;
struct Board;
struct BoardRow;

// The game's one door to the backend. Game owns it and polls it once a frame.
//
// No operation waits: its answer comes in a later frame, whatever scene is open by then, and changes the stored
// settings. Without a network an operation does nothing at all. A failure changes nothing but the status text, and is
// not retried. A screen that passes a callback guards it with its own lifetime.
class PlayFabManager {
public:
    struct Options {
        std::string developerPlayerId;
        std::vector<std::string> championPlayerIds;
        // Where mails go when the backend is the one on this device; none for any other backend.
        std::optional<std::filesystem::path> localOutbox;
        std::function<bool()> isReachable;
    };

    using OnSuccess = std::function<void()>;
    using OnRows = std::function<void(const std::optional<std::vector<BoardRow>>&)>;  // none on failure

    // The three references must outlive this.
    PlayFabManager(Settings& settings, const DriverNames& cars, CredentialStore& credentials,
                   std::unique_ptr<BackendClient> client, Options options);
    ~PlayFabManager();

    // Handles the answers that have come.
    void poll();
    bool isBusy() const;
    // For tools: blocks until the next poll() has an answer for every request in flight.
    void awaitAnswers();

    bool isReachable() const { return options_.isReachable(); }
    // The same, with a line in the log when it is not.
    bool checkInternet() const;
    // Whether this device remembers an account. It may still have to sign in before it can send anything.
    bool isLoggedIn() const;
    bool isSignedIn() const;
    // The remembered account's password is gone or no longer right, so only the player can sign in.
    bool needsPassword() const { return needsPassword_; }
    const std::optional<std::filesystem::path>& localOutbox() const { return options_.localOutbox; }

    // The last status or error of any operation.
    const std::string& errorMessageBuffer() const { return errorMessageBuffer_; }
    bool statusIsFailure() const { return statusIsFailure_; }

    // News and gifts wait here, oldest first, until there is a popup free to show them.
    bool hasNotice() const { return !notices_.empty(); }
    Notice takeNotice();  // only when there is one

    // Signs the remembered account in, then fetches the title data and the gifts.
    void LoginFromPrefs();
    // Logs in and starts a cloud load.
    void LoginButton(const std::string& email, const std::string& password, OnSuccess onLoggedIn);
    void RegisterButton(const std::string& username, const std::string& email, const std::string& password,
                        OnSuccess onRegistered);
    void Logout();
    void DeleteAccount(OnSuccess onDeleted);
    // Asks for a mail with a recovery code.
    void ResetPassword(const std::string& email, OnSuccess onSent);
    void ChangePassword(const std::string& recoveryCode, const std::string& newPassword);

    bool isLatestVersion() const;
    // Reads the time trial and the latest version again, and only those, as the sign-in reads them.
    void CheckLiveTimeTrial(OnSuccess onRefreshed);

    // Merges the cloud save into the stored settings, stores "LoadOutput", and uploads the result. While gifts are
    // being granted, it reads the cloud only once what they changed is there.
    // Sending::NotSignedIn is the call failing at once, which LoginFromPrefs may cure.
    Sending GetSavedPlayerProgress();

    // Grants the car of a car key, or raises its class, and consumes the account's car gift.
    void receiveCarGift(std::string_view carKey);

    void SendLeaderboard(int score, std::string_view statistic);
    // Posts a lap of the live time trial only once the title data has said that the trial is still running at the
    // circuit it was driven on, and stores what it said of the time trial.
    void SendTimeTrialLap(int score, std::string_view statistic, std::string_view circuit);
    Sending GetLeaderboard(const Board& board, OnRows onRows);
    // One row, or none for a player without a score.
    Sending GetLeaderboardAroundPlayer(const Board& board, OnRows onRows);
    bool isChampion(std::string_view playerId) const;

private:
    using ErrorHandler = std::function<void(const BackendError&)>;

    void setStatus(std::string text, bool isFailure = false);
    void OnError(const BackendError& error);
    void OnLoginError(const BackendError& error);
    // OnError, then `afterwards` if there is one.
    ErrorHandler onError(std::function<void()> afterwards = {});

    void signInRemembered(const std::string& email, const std::string& password);
    void OnPrefLoginSuccess();
    void askForPassword();
    void GetPlayerInfo(const std::string& playerId, OnSuccess onLoggedIn);
    void AddContactEmail();
    void rememberAccount(const std::string& email, const std::string& password, const std::string& playerId);

    void GetTitleData();
    void OnTitleError(const BackendError& error);

    // Answers how many requests it sent, each of which runs `onAnswered` when it is answered.
    int autosaveGarageToCloud(const OnSuccess& onAnswered = {});

    void GetPlayerData();
    void OnDataReceived(const DataTable& data);
    void emptyPlayerData(std::string_view key);
    void giftRequestAnswered();

    std::vector<BoardRow> rowsOf(const Board& board, const std::vector<BoardEntry>& entries, bool aroundPlayer) const;

    Settings& settings_;
    const DriverNames& cars_;
    CredentialStore& credentials_;
    std::unique_ptr<BackendClient> client_;
    Options options_;

    std::string errorMessageBuffer_;
    bool statusIsFailure_ = false;
    bool needsPassword_ = false;
    int giftRequestsInFlight_ = 0;  // reading, consuming and uploading what they changed
    bool loadAfterGifts_ = false;
    std::deque<Notice> notices_;
};

}  // namespace corvane
