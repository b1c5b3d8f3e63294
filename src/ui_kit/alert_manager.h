#pragma once

#include <string_view>

#include "engine/gfx/texture.h"
#include "engine/scene/component.h"

namespace corvane {

class Label;
class Picture;
class Widget;

// The one popup in which a screen tells the player something. It is the object "AlertPopup", in front of all else.
class AlertManager : public Component {
public:
    static constexpr int barWidth = 330;

    // ui::showScreen does this.
    static AlertManager& addTo(Scene& scene);

    // With an empty `content` only the texts change. `rawImage` goes before the resource `image`; with neither, a
    // popup that is showing keeps its picture.
    void showPopup(std::string_view title, std::string_view content, std::string_view image, bool progress = false,
                   int progressCurrent = 0, int progressTarget = 999, TexturePtr rawImage = nullptr);
    void hidePopup();
    bool showing() const;

    // How much of barWidth is filled.
    static int progressWidth(int current, int target);

private:
    void showProgress(int current, int target);
    void conceal(Widget& part);

    Label* alertTitle_ = nullptr;
    Picture* alertImage_ = nullptr;
    Label* alertText_ = nullptr;
    Label* alertLabel_ = nullptr;
    Widget* alertProgressBar_ = nullptr;
    Widget* alertProgress_ = nullptr;
};

// Shows one prompt panel at a time. A prompt is any object with a UIAnimate, usually a ui::dialog that starts hidden.
class PromptManager {
public:
    void showPopup(Object& prompt);
    // Does nothing when no prompt was shown, or it is gone.
    void hidePopup();

private:
    Ref<Object> promptPopup_;
};

}  // namespace corvane
