#pragma once

#include <deque>

#include "engine/core/lifetime.h"
#include "save/save_file.h"

namespace corvane {

class Engine;
class Widget;

// Tells the player of trouble with the save, in a popup of its own that no alert can replace. It never interrupts a
// race, and comes back on each menu screen until it has been closed.
class SaveNotice {
public:
    SaveNotice(SaveFile& save, Engine& engine) : save_(save), engine_(engine) {}

    // Once a frame.
    void update();

private:
    void show(SaveFile::Trouble trouble);

    SaveFile& save_;
    Engine& engine_;
    std::deque<SaveFile::Trouble> untold_;
    Ref<Widget> popup_;
};

}  // namespace corvane
