#pragma once

#include <functional>

#include "engine/ui/layout.h"
#include "menus/store/purchases.h"

namespace corvane {

inline constexpr Vec2 pickTileSize{186, 232};

// Its button is named "Buy<entry>". An owned paint has none.
ui::Node<Widget> pickTile(const DriverNames& cars, const StorePick& pick, std::function<void()> onBuy);

// Is told the bundle, and the scene that shows its prize if it has one.
using OnBundle = std::function<void(Bundle, std::string_view prizeScene)>;

// Every bundle, side by side.
ui::Node<Widget> bundleCards(const Settings& settings, const OnBundle& onBuy);

}  // namespace corvane
