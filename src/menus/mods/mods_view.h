#pragma once

#include "engine/ui/layout.h"

namespace corvane {

class AlertManager;
class DriverNames;
class InputField;
struct ListedMod;

// A dialog that asks for a mod's folder name.
struct ModPrompt {
    Widget* dialog = nullptr;
    InputField* input = nullptr;
    Button* confirm = nullptr;
};

struct ModsView {
    AlertManager* alertPopup = nullptr;
    Label* pathName = nullptr;
    Widget* modsFrame = nullptr;
    Widget* pickerWait = nullptr;  // covers the screen while the file picker is open
    Button* openCreate = nullptr;
    Button* pickJsonFile = nullptr;
    Button* pickCarFiles = nullptr;
    Button* openDelete = nullptr;
    ModPrompt createPrompt;
    ModPrompt deletePrompt;
};

// `dismiss` is called by whatever closes a dialog without an answer.
ModsView showModsScreen(Scene& scene, const std::function<void()>& dismiss);

ui::Node<Widget> modRow(const DriverNames& cars, const ListedMod& mod);
ui::Node<Widget> noMods();

}  // namespace corvane
