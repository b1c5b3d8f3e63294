#pragma once

#include <functional>

#include "engine/ui/layout.h"
#include "rules/car_progress.h"

namespace corvane {

struct Services;

inline constexpr Vec2 carTileSize{228, 216};

// The control named "Car<number>", in the design of the paint that the car wears.
ui::Node<Widget> carTile(const Services& services, const CarId& car, const CarProgress& progress,
                         std::function<void()> carAction);
// The same under a lock. It takes no taps.
ui::Node<Widget> coveredCarTile(const Services& services, const CarId& car, const CarProgress& progress);

// The badge of the car's manufacturer.
ui::Node<Picture> manufacturerBadge(const Services& services, const CarId& car);
// The stars of a rarity.
ui::Node<Picture> rarityStars(int rarity);

}  // namespace corvane
