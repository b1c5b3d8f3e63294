#include "rules/live_time_trial.h"

#include "save/keys/online.h"
#include "save/settings.h"

namespace corvane {

LiveTimeTrial LiveTimeTrial::read(const Settings& settings) {
    return {.circuit = settings.get(keys::liveTimeTrial), .active = settings.get(keys::liveTimeTrialActive) == 1};
}

}  // namespace corvane
