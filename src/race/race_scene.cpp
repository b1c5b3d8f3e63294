#include "race/race_scene.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "race/effects/race_effects.h"
#include "race/race_runner.h"
#include "rules/frame_rate.h"
#include "rules/track_data.h"
#include "save/keys/player.h"
#include "save/settings.h"

namespace corvane {
namespace {

// The race comes first: the state is complete before anything that shows it is made.
void buildRaceScene(Scene& scene, const RaceServices& services) {
    scene.engine().targetFrameRate = frameRateFor(services.settings.get(keys::fpsLimit));
    auto& runner = scene.create("Main Camera").add<RaceRunner>(scene, services);
    addRaceEffects(runner);
}

}  // namespace

void addRaceScenes(Engine& engine, const RaceServices& services) {
    for (const Circuit& circuit : TrackData::circuits()) {
        if (!circuit.layout) continue;
        engine.addScene(std::string(circuit.code), [services](Scene& scene) { buildRaceScene(scene, services); });
    }
}

}  // namespace corvane
