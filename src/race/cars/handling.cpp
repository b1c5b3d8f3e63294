/*
 * Looks up how a car handles from constant tables: one for the player, one for the computer's cars
 * and one for the pace of lane changes. Both model lookups go through handlingOf(), which first
 * folds the open wheel names into one row and falls back to the first row. Lane changes are chosen
 * apart from the model, by carset and skill.
 */
#include "race/cars/handling.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

template <class Handling>
struct Model {
    std::string_view name;
    Handling handling;
};

// Both tables need a row of this name, or the open wheel cars would silently get the default
// handling.
constexpr std::string_view openWheelModel = "openwheel";

// Aero is: drag, backdraft, bump trigger, air cushion. The first row of each table is its default.
constexpr Aero playerStockCar{0.0025F, 0.0045F, 1.05F, 1.2F};
// A field left out of a row keeps the default from its struct, so "v3weaker" has neither a pitch
// boost nor a speed difference.
constexpr auto playerModels = std::to_array<Model<PlayerHandling>>({
    {"default", {.aero = playerStockCar}},
    {"xfi25", {.aero = playerStockCar, .revLimiterBoost = -0.6F, .seriesSpeedDiff = -10}},
    {"cts25", {.aero = playerStockCar, .revLimiterBoost = -0.4F, .seriesSpeedDiff = -12}},
    {"arc25", {.aero = playerStockCar, .revLimiterBoost = -0.5F, .seriesSpeedDiff = -21}},
    {openWheelModel, {.aero = {0.003F, 0.0015F, 1.1F, 2}, .revLimiterBoost = 1, .seriesSpeedDiff = 30}},
    {"v3weaker", {.aero = {0.0035F, 0.005F, 1.05F, 1.1F}}},
    {"v4cup", {.aero = {0.003F, 0.005F, 1.05F, 1.2F}}},
    {"cushion", {.aero = {0.0035F, 0.004F, 1.05F, 1.2F}}},
});

constexpr auto aiModels = std::to_array<Model<AIHandling>>({
    {"default", {.aero = {0.0025F, 0.0035F, 1.05F, 1.2F}}},
    {openWheelModel,
     {.aero = {0.0035F, 0.0035F, 1.1F, 2}, .tandemDrafting = false, .coolOffSpace = 2, .coolOffInv = 5}},
    {"cushion", {.aero = {0.004F, 0.004F, 1.1F, 1.2F}, .coolOffInv = 3}},
    {"v3weaker", {.aero = {0.004F, 0.005F, 1.1F, 1.1F}, .coolOffSpace = 1.2F, .coolOffInv = 4}},
    {"v4cup", {.aero = {0.0035F, 0.0035F, 1.1F, 1.2F}, .coolOffInv = 5}},
    {"indyold",
     {.aero = {0.003F, 0.015F, 1.2F, 1.8F},
      .passDistMulti = 1.8F,
      .tandemDrafting = false,
      .coolOffSpace = 1.5F,
      .coolOffInv = 2.4F}},
});

template <class Models>
auto handlingOf(const Models& models, std::string_view name) {
    // This has to come before the search: "irl23" has no row of its own and would end up with the
    // default.
    if (name == "indy" || name == "indycar" || isOpenWheelCarset(name)) name = openWheelModel;
    const auto found = std::ranges::find(models, name, &Models::value_type::name);
    // The row is returned by value, so a caller may alter its handling without touching the table.
    return found != models.end() ? found->handling : models.front().handling;
}

// By skill, from 1. Higher skills, up to topSkill, share the last row.
constexpr auto laneChanges = std::to_array<LaneChange>({
    {75, 0.016F},
    {64, 0.01875F},
    {60, 0.02F},
    {50, 0.024F},
    {48, 0.025F},
    {40, 0.03F},
    {36, 0.0333333F},
    {32, 0.0375F},
    {25, 0.048F},
    {20, 0.06F},
    {16, 0.075F},
    {12, 0.1F},
});
constexpr int topSkill = 16;
constexpr int openWheelSkillBonus = 4;
// As in the table above, duration times speed is 1.2, here 48 * 0.025. A pair that broke this
// would move the car by more or less than a lane.
constexpr LaneChange openWheelLaneChange{48, 0.025F};

}  // namespace

PlayerHandling playerHandling(std::string_view model) {
    return handlingOf(playerModels, model);
}

AIHandling aiHandling(std::string_view model) {
    return handlingOf(aiModels, model);
}

bool isOpenWheelCarset(std::string_view carset) {
    return carset == "irl23" || carset == "irl24";
}

LaneChange laneChangeFor(std::string_view carset, std::optional<int> skill) {
    const bool openWheel = isOpenWheelCarset(carset);
    if (!skill) return openWheel ? openWheelLaneChange : LaneChange{};
    // An open wheel car of skill 3 reads row 7, which is 36 steps.
    const int row = *skill + (openWheel ? openWheelSkillBonus : 0);
    // Checked while still signed, because a negative row would turn into a huge index in the
    // conversion below.
    if (row < 1 || row > topSkill) return {};
    return laneChanges[std::min<std::size_t>(row, laneChanges.size()) - 1];
}

}  // namespace corvane
