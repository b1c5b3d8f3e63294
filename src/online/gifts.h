#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/backend/answers.h"
#include "online/notice.h"

// Presents that the operator writes into a player's data. One that is malformed, or names a car or a paint that this
// build does not have, is neither granted nor consumed.
namespace corvane {

class DriverNames;
class Settings;

inline constexpr std::string_view gearsGiftKey = "RewardGears";
inline constexpr std::string_view tokensGiftKey = "RewardTokens";
inline constexpr std::string_view vouchersGiftKey = "RewardAltVouchers";
inline constexpr std::string_view carGiftKey = "RewardCar";
inline constexpr std::string_view altGiftKey = "RewardAlt";

// What a consumed gift's key holds.
inline constexpr std::string_view noGift = "0";

struct GrantedGifts {
    std::vector<std::string_view> keys;  // to be consumed
    std::optional<Notice> notice;        // none when no amount changed its balance and no car or paint came
};

// None when the game would grant `value` under `key`. Otherwise says what the key takes, in the words of the title
// values: `RewardCar takes a car of the game, such as cup2018, not "cup99"`.
std::optional<std::string> giftFault(std::string_view key, std::string_view value);

// Whether applyGifts would grant anything.
bool offersGifts(const DataTable& data);

// None when there was nothing to grant. The notice tells what each amount really changed its balance by, which one
// that takes away may not be, and leaves out an amount that changed nothing.
std::optional<GrantedGifts> applyGifts(Settings& settings, const DriverNames& cars, const DataTable& data);

// One car on its own, with its own thanks.
std::optional<Notice> applyCarGift(Settings& settings, const DriverNames& cars, std::string_view carKey);

}  // namespace corvane
