#pragma once

#include <span>
#include <string_view>

#include "catalogue/car_names.h"

// What a series or an event's chapter asks for, and what it pays.
namespace corvane {

class DriverNames;
class Scene;

void showEntryReqsPopup(Scene& scene, std::string_view pictureName, std::string_view requirements);

void showRewardsPopup(Scene& scene, const DriverNames& cars, std::span<const CarId> partsFor);
void showRewardsPopup(Scene& scene, const DriverNames& cars, const PaintId& paint);

}  // namespace corvane
