#pragma once

#include <optional>
#include <string>

#include "catalogue/car_names.h"

// The prizes of the classic page. Its pools are the cars of 2020 and 2022, and it still knows the prize types that
// earlier releases stored.
namespace corvane {

class DriverNames;
class Random;

struct ClassicPrize {
    enum class Next { MainMenu, Store, Garage };

    std::string title = "Collect Your Prize!";
    std::string text = {};
    std::optional<PaintId> paint = {};  // none when nothing was granted
    Next next = Next::MainMenu;
};

// Draws and grants a prize of the stored type, or a first car to a player who has not been set up.
ClassicPrize grantClassicPrize(const DriverNames& cars, Random& random);

}  // namespace corvane
