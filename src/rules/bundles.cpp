/*
 * Stores the pending prize type as text in the settings, with one table serving both directions so
 * that a written name is found again on reading.
 */
#include "rules/bundles.h"

#include <algorithm>

#include "save/keys/store.h"
#include "save/settings.h"

namespace corvane {
namespace {

struct PrizeName {
    PrizeType type;
    std::string_view name;
};

// These texts are what a save holds, so a changed spelling would make prizes stored under the old
// one read as none.
constexpr PrizeName prizeNames[] = {
    {PrizeType::FreeDaily, "FreeDaily"},         {PrizeType::MysteryGarage, "MysteryGarage"},
    {PrizeType::GuaranteedAlt, "GuaranteedAlt"}, {PrizeType::GuaranteedAltVoucher, "GuaranteedAltVoucher"},
    {PrizeType::EventGarage, "EventGarage"},     {PrizeType::EventAlt, "EventAlt"},
    {PrizeType::ThreeRareGarage, "3RareGarage"}, {PrizeType::Dailies, "Dailies"},
};

}  // namespace

std::optional<PrizeType> storedPrizeType(const Settings& settings) {
    const auto* found = std::ranges::find(prizeNames, settings.get(keys::prizeType), &PrizeName::name);
    return found == std::end(prizeNames) ? std::nullopt : std::optional(found->type);
}

void storePrizeType(Settings& settings, PrizeType type) {
    // The search result is dereferenced unchecked, so each PrizeType needs a row in the table.
    settings.set(keys::prizeType, std::ranges::find(prizeNames, type, &PrizeName::type)->name);
}

}  // namespace corvane
