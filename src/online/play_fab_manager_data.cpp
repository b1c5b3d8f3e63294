#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/version.h"
#include "online/backend/backend_client.h"
#include "online/cloud_save.h"
#include "online/gifts.h"
#include "online/play_fab_manager.h"
#include "online/title_data.h"
#include "save/keys/online.h"
#include "save/settings.h"

// Title data, the cloud save and gifts: fetching and sending them. Their rules are in the headers above.
namespace corvane {

bool PlayFabManager::isLatestVersion() const {
    return isUpToDate(applicationVersion(), settings_.get(keys::latestVersion));
}

void PlayFabManager::GetTitleData() {
    if (!checkInternet()) return;
    auto OnTitleDataReceived = [this](const std::optional<DataTable>& table) {
        if (!checkInternet()) return;
        if (std::optional<Notice> news = applyTitleData(settings_, cars_, table, applicationVersion())) {
            notices_.push_back(std::move(*news));
        }
    };
    client_->getTitleData(OnTitleDataReceived, [this](const BackendError& error) { OnTitleError(error); });
}

void PlayFabManager::CheckLiveTimeTrial(OnSuccess onRefreshed) {
    if (!checkInternet()) return;
    auto OnLiveTimeTrialReceived = [this, onRefreshed = std::move(onRefreshed)](const std::optional<DataTable>& table) {
        if (!checkInternet()) return;
        applyTimeTrialData(settings_, table, applicationVersion());
        onRefreshed();
    };
    client_->getTitleData(std::move(OnLiveTimeTrialReceived),
                          [this](const BackendError& error) { OnTitleError(error); });
}

void PlayFabManager::OnTitleError(const BackendError& error) {
    if (!checkInternet()) return;
    logLine("Something went wrong..");
    logLine("{}", error.report);
    settings_.set(keys::storeDailySelects, "");
}

Sending PlayFabManager::GetSavedPlayerProgress() {
    if (!checkInternet()) return Sending::Offline;
    auto OnProgressReceived = [this](const std::optional<DataTable>& data) {
        if (data) mergeCloudSave(settings_, cars_, *data);
        autosaveGarageToCloud();
    };
    return client_->getUserData(OnProgressReceived, onError());
}

void PlayFabManager::autosaveGarageToCloud() {
    if (!checkInternet() || !isLoggedIn()) return;
    const auto upload = [this](std::string_view key, std::string_view record) {
        if (client_->setUserData(key, record, {}, onError()) != Sending::Sent) logLine("Cannot reach PlayFab");
    };

    upload(playerRecordKey, JSONifyPlayerProgress(settings_));
    int garageValue = 0;
    for (const std::string_view carset : DriverNames::series) {
        upload(seriesRecordKey(carset), JSONifySeriesProgress(settings_, carset));
        garageValue = saturate(std::int64_t{garageValue} + carsetValue(settings_, cars_, carset));
    }
    settings_.set(keys::garageValue, garageValue);
}

void PlayFabManager::GetPlayerData() {
    // A read that overtook the consuming of a gift would grant it a second time.
    if (giftRequestsInFlight_ > 0 || !checkInternet()) return;
    auto onData = [this](const std::optional<DataTable>& data) {
        --giftRequestsInFlight_;
        if (data && checkInternet()) OnDataReceived(*data);
    };
    if (client_->getUserData(onData, onError([this] { --giftRequestsInFlight_; })) == Sending::Sent) {
        ++giftRequestsInFlight_;
    }
}

void PlayFabManager::OnDataReceived(const DataTable& data) {
    std::optional<GrantedGifts> granted = applyGifts(settings_, cars_, data);
    if (!granted) return;
    for (const std::string_view key : granted->keys) emptyPlayerData(key);
    notices_.push_back(std::move(granted->notice));
}

void PlayFabManager::emptyPlayerData(std::string_view key) {
    if (!checkInternet()) return;
    const auto answered = [this] { --giftRequestsInFlight_; };
    if (client_->setUserData(key, noGift, answered, onError(answered)) == Sending::Sent) ++giftRequestsInFlight_;
}

void PlayFabManager::receiveCarGift(std::string_view carKey) {
    std::optional<Notice> thanks = applyCarGift(settings_, cars_, carKey);
    if (!thanks) return;
    notices_.push_back(std::move(*thanks));
    emptyPlayerData(carGiftKey);
}

}  // namespace corvane
