/*
 * Reads the live time trial's state from the settings and words the notice for outdated games.
 */
#include "rules/live_time_trial.h"

#include <fmt/core.h>

#include "save/keys/online.h"
#include "save/settings.h"

namespace corvane {

LiveTimeTrial LiveTimeTrial::read(const Settings& settings) {
    // Only a stored 1 counts as active; the circuit is read regardless.
    return {.circuit = settings.get(keys::liveTimeTrial), .active = settings.get(keys::liveTimeTrialActive) == 1};
}

std::string tooOldForLiveTimeTrial(const Settings& settings) {
    return fmt::format("You must be on the latest version of the game (v{}) to take part in the Live Time Trial",
                       settings.get(keys::latestVersion));
}

}  // namespace corvane
