/*
 * Starts the program: it claims the data folder, opens the window, builds the game and loops until
 * the window closes. Locals are destroyed in reverse order, so the game makes its last commit
 * while the window still exists and the folder lock is still held.
 */
#include <csignal>
#include <random>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/window.h"
#include "engine/resources.h"
#include "game/game.h"
#include "save/folder_lock.h"
#include "ui_kit/kit.h"

using namespace corvane;

int main() {
    constexpr const char* title = "Corvane";
    // A quota on file sizes is a write that fails, not a reason to die.
    std::signal(SIGXFSZ, SIG_IGN);

    const auto dataFolder = userDataFolder("corvane");
    const FolderLock lock(dataFolder);
    // Checked before the game is built, since two running copies would write to the same save.
    if (lock.heldByAnother()) {
        logLine("Corvane is already running with the save in {}", dataFolder.string());
        return 1;
    }

    const auto window = Window::open(title);
    if (!window) return 1;

    DesktopPlatform platform(dataFolder);
    Game game(platform, {.engine = {.programFolder = programFolder(),
                                    .dataFolder = dataFolder,
                                    .seed = std::random_device()(),
                                    .screen = window->screen(),
                                    .audio = AudioOutput::SoundCard},
                         .installationFile = programFolder() / "installation.json"});
    Engine& engine = game.engine();
    if (const TexturePtr logo = engine.resources().texture(ui::logoPicture)) window->setIcon(logo->image());

    // The first frame runs with zero seconds, as nothing has been waited for yet; later ones get
    // what awaitFrame returned. The target rate is read again each time round, so a change to it
    // takes effect at the next wait.
    for (double seconds = 0; window->pump(engine); seconds = window->awaitFrame(engine.targetFrameRate)) {
        game.runFrame(seconds);
        window->show(engine.draw());
    }
}
