#pragma once

#include <functional>

#include "engine/ui/layout.h"
#include "menus/store/purchases.h"

namespace corvane {

inline constexpr Vec2 pickTileSize{186, 232};

// Its button is named "Buy<entry>". An owned paint has none.
ui::Node<Widget> pickTile(const DriverNames& cars, const StorePick& pick, std::function<void()> onBuy);

// Every bundle, side by side. Each button is named after its bundle.
ui::Node<Widget> bundleCards(const Settings& settings, const std::function<void(Bundle)>& onBuy);

}  // namespace corvane
