#pragma once

#include <optional>

#include "rules/car_prize.h"

// Both screens grant a prize of the stored type each time they open, so only a purchase may lead to them.
namespace corvane {

struct Services;

// `lastPrize` is shown again when there is nothing to grant. It must outlive the scenes.
void addPrizeCollectionScene(const Services& services, std::optional<CarPrize>& lastPrize);
// The page of earlier releases. It cannot show the paint bundles, so the store does not lead to it.
void addClassicPrizeScene(const Services& services);

}  // namespace corvane
