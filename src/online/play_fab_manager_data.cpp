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
    // Read before what a gift changed has reached the cloud, the load would take it back.
    if (giftRequestsInFlight_ > 0) {
        loadAfterGifts_ = true;
        return Sending::Sent;
    }
    auto OnProgressReceived = [this](const std::optional<DataTable>& data) {
        if (data) mergeCloudSave(settings_, cars_, *data);
        autosaveGarageToCloud();
    };
    return client_->getUserData(OnProgressReceived, onError());
}

int PlayFabManager::autosaveGarageToCloud(const OnSuccess& onAnswered) {
    if (!checkInternet() || !isLoggedIn()) return 0;
    int sent = 0;
    const auto upload = [&](std::string_view key, std::string_view record) {
        if (client_->setUserData(key, record, onAnswered, onError(onAnswered)) == Sending::Sent) {
            ++sent;
        } else {
            logLine("Cannot reach PlayFab");
        }
    };

    upload(playerRecordKey, JSONifyPlayerProgress(settings_));
    int garageValue = 0;
    for (const std::string_view carset : DriverNames::series) {
        upload(seriesRecordKey(carset), JSONifySeriesProgress(settings_, carset));
        garageValue = saturate(std::int64_t{garageValue} + carsetValue(settings_, cars_, carset));
    }
    settings_.set(keys::garageValue, garageValue);
    return sent;
}

void PlayFabManager::GetPlayerData() {
    // A read that overtook the consuming of a gift would grant it a second time.
    if (giftRequestsInFlight_ > 0 || !checkInternet()) return;
    // It counts as answered once it has sent what it started, so that a load waiting for the gifts waits for that too.
    auto onData = [this](const std::optional<DataTable>& data) {
        if (data && checkInternet()) OnDataReceived(*data);
        giftRequestAnswered();
    };
    if (client_->getUserData(onData, onError([this] { giftRequestAnswered(); })) == Sending::Sent) {
        ++giftRequestsInFlight_;
    }
}

void PlayFabManager::giftRequestAnswered() {
    if (--giftRequestsInFlight_ > 0 || !loadAfterGifts_) return;
    loadAfterGifts_ = false;
    GetSavedPlayerProgress();
}

// What a gift changes goes to the cloud at once, laid over what the cloud holds as a load lays this device's progress
// over it. Otherwise the next load would take back what a gift took away: the tokens, of which the cloud still holds
// more, or Gears brought down to those of a device not yet played on.
void PlayFabManager::OnDataReceived(const DataTable& data) {
    if (!offersGifts(data)) return;
    mergeCloudSave(settings_, cars_, data);
    std::optional<GrantedGifts> granted = applyGifts(settings_, cars_, data);
    if (!granted) return;
    for (const std::string_view key : granted->keys) emptyPlayerData(key);
    if (granted->notice) notices_.push_back(std::move(*granted->notice));
    giftRequestsInFlight_ += autosaveGarageToCloud([this] { giftRequestAnswered(); });
}

void PlayFabManager::emptyPlayerData(std::string_view key) {
    if (!checkInternet()) return;
    const auto answered = [this] { giftRequestAnswered(); };
    if (client_->setUserData(key, noGift, answered, onError(answered)) == Sending::Sent) ++giftRequestsInFlight_;
}

void PlayFabManager::receiveCarGift(std::string_view carKey) {
    std::optional<Notice> thanks = applyCarGift(settings_, cars_, carKey);
    if (!thanks) return;
    notices_.push_back(std::move(*thanks));
    emptyPlayerData(carGiftKey);
}

}  // namespace corvane
