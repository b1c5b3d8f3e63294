#pragma once

#include <optional>
#include <string_view>

// How the cars of a handling model behave. A model is named by a built-in carset's key or by a mod's configuration;
// an unknown name is the default model.
namespace corvane {

// The air around a car. Speeds are per step, distances from the car's centre.
struct Aero {
    float dragDecelMulti = 0.0025F;
    float backdraftMulti = 0;  // gained from a car close behind
    float bumpDraftDistTrigger = 1.05F;
    float draftAirCushion = 1.2F;
};

struct PlayerHandling {
    Aero aero;
    float revLimiterBoost = 0;  // added to the engine's pitch
    float seriesSpeedDiff = 0;  // added to the speedometer
};

struct AIHandling {
    Aero aero;
    float passDistMulti = 1;
    bool tandemDrafting = true;
    float coolOffSpace = 1.4F;  // how far a hot car drops back
    float coolOffInv = 20;      // the larger, the more gently
};

PlayerHandling playerHandling(std::string_view model);
AIHandling aiHandling(std::string_view model);

// The carsets that start further apart and change lanes faster.
bool isOpenWheelCarset(std::string_view carset);

// One lane's width, in steps of equal length.
struct LaneChange {
    int duration = 80;
    float speed = 0.015F;
};

// A car with a `skill` (a Strategist's class) changes lanes the faster the higher it is.
LaneChange laneChangeFor(std::string_view carset, std::optional<int> skill);

}  // namespace corvane
