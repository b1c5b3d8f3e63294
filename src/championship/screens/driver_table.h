#pragma once

#include <span>

#include "rules/driver_points.h"
#include "ui_kit/kit.h"

// Tables of drivers: a race's results and a season's standings.
namespace corvane {

struct Services;

struct DriverLine {
    int place = 0;  // from 0
    CarId car;
    int number = 0;  // to show
    std::string name;
    std::string score;  // the gap, or the points
    bool own = false;
};

// The driver's name, unless the car is the player's in the career: that carries the player's own.
std::string tableName(const DriverNames& cars, const CarId& car, bool playersCareerCar);
// One line for each standing. `playerNumber` is the race number of the player's car.
std::vector<DriverLine> standingLines(const DriverNames& cars, std::span<const Standing> standings, int playerNumber,
                                      bool career);

namespace ui {

// It grows in after `animOffset`.
Node<Widget> driverRow(const Services& services, const DriverLine& line, int animOffset);
// A panel of rows under their headings, which opens on the player's own. The rows lie in the widget `name`.
Node<Widget> driverTable(const Services& services, std::string name, std::string_view scoreHeading,
                         std::span<const DriverLine> lines);

}  // namespace ui
}  // namespace corvane
