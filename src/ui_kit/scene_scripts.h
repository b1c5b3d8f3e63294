#pragma once

#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "save/key.h"

// Components of one step each.
namespace corvane {

class Settings;

struct MiscScripts {
    // "1st", "12th", "53rd".
    static std::string PositionPostfix(int position) { return ordinal(position); }
};

// Deactivates its object if a stored text is empty on the first frame.
class ConditionalHide : public Component {
public:
    ConditionalHide(const Settings& settings, TextKey param) : settings_(settings), param_(param) {}
    void onStart() override;

private:
    const Settings& settings_;
    TextKey param_;
};

// Moves its object one unit towards the viewer.
class UIImageDeclip : public Component {
public:
    void onStart() override;
};

// Makes the picture that carries it show its texture exactly once across its rectangle. Elsewhere it does nothing.
class TextureScaling : public Component {
public:
    void onStart() override;
};

// The close control of the panel that carries it, which has a UIAnimate too.
class CommonUI : public Component {
public:
    void closeUIPanel();
};

// Writes "v" and the application's version on the label that carries it, once. Elsewhere it does nothing.
class GameVersion : public Component {
public:
    void onStart() override;
};

}  // namespace corvane
