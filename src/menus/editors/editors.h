#pragma once

#include "menus/editors/circuit_draft.h"

namespace corvane {

struct Services;

// What the tool screens remember until the game is quit. Game owns it.
struct EditorState {
    CircuitDraft circuit;
    int currentCar = 0;  // the car preview's slot
};

void addCircuitEditorScene(const Services& services, CircuitDraft& draft);
void addCarEditorScene(const Services& services, int& currentCar);
void addDraftSettingsScene(const Services& services);

}  // namespace corvane
