/*
 * Opens the popups that state what an entry requires and which cars it can reward. Both
 * showRewardsPopup() overloads build only their content, be it a grid of cars, an empty notice or
 * one large car, and showRewards() puts it in a scrolling frame under an optional hint.
 */
#include "ui_kit/entry_popups.h"

#include "catalogue/driver_names.h"
#include "ui_kit/kit.h"

namespace corvane {
namespace {

using namespace ui;

constexpr float narrowPopup = 680;
constexpr float widePopup = 1040;

Node<Widget> rewardCar(const DriverNames& cars, const PaintId& paint) {
    return column(
               {.gap = 2, .padding = 10}, picture(liveryName(paint.car, paint.alt)).grow(),
               label(cars.getName(paint.car).value_or(""), look::strong.sized(16).centered()).height(22),
               label(DriverNames::getSeriesNiceName(paint.car.carset), look::caption.sized(14).centered()).height(18))
        .background(look::tile);
}

void showRewards(Scene& scene, float width, std::string_view hint, Node<Widget> rewards) {
    // An empty hint is switched off, so that it leaves no blank row above the rewards.
    showPopup(scene, "RewardsPopup", "Possible Rewards", width,
              column({.gap = 12}, label(hint, look::body.colored(look::mutedInk)).height(28).active(!hint.empty()),
                     scroll(std::move(rewards).name("rewardsGrid"))));
}

}  // namespace

void showEntryReqsPopup(Scene& scene, std::string_view pictureName, std::string_view requirements) {
    showPopup(scene, "EntryReqsPopup", "Entry Requirements", narrowPopup,
              row({.gap = 28}, asphalt().holding(picture(pictureName).margin(20)).size(280, 160),
                  label(requirements, look::strong.sized(24)).name("RequirementsList").grow()));
}

void showRewardsPopup(Scene& scene, const DriverNames& cars, std::span<const CarId> partsFor) {
    // With no cars the notice replaces the grid, in the narrow popup and without a hint.
    if (partsFor.empty())
        return showRewards(scene, narrowPopup, "", emptyState("gift", "There are no cars to win here."));
    auto rewards = grid({.gap = 10, .cell = {180, 140}});
    // A CarId says nothing of paint, so each car is shown in its stock paint.
    for (const CarId& car : partsFor) rewards->append(rewardCar(cars, {car, stockPaint}));
    showRewards(scene, widePopup, "Finish well to win parts for one of these cars.", std::move(rewards));
}

void showRewardsPopup(Scene& scene, const DriverNames& cars, const PaintId& paint) {
    // The stack takes the place of the grid as the scrolled node, and the car within it has a size
    // of its own.
    showRewards(scene, narrowPopup, "Win to unlock this alt paint.", stack(rewardCar(cars, paint).size(360, 230)));
}

}  // namespace corvane
