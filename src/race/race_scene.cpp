/*
 * Registers a scene builder for each circuit with a layout. When a scene is loaded, its builder
 * creates the runner, whose constructor sets up the whole race, and then adds effects, view and
 * panels around the same shared state.
 */
#include "race/race_scene.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "race/effects/race_effects.h"
#include "race/race_runner.h"
#include "race/view/race_hud.h"
#include "race/view/race_view.h"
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
    scene.create("Environment").add<RaceView>(runner);
    scene.ui().screen().append(ui::stack(scoreboard(scene.engine(), services.state), cockpit(services.state, runner),
                                         racePanels(services.state, runner)));
}

}  // namespace

void addRaceScenes(Engine& engine, const RaceServices& services) {
    for (const Circuit& circuit : TrackData::circuits()) {
        if (!circuit.layout) continue;
        // Services are captured by value because the builder runs later, when the parameter may be
        // gone. The copy holds references, so the scenes still share the same settings and state.
        engine.addScene(std::string(circuit.code), [services](Scene& scene) { buildRaceScene(scene, services); });
    }
}

}  // namespace corvane
