#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/tweens.h"

namespace corvane {

class Button;
class Widget;

// Makes the column that carries it a section that slides open and shut.
class AccordionSection : public Component {
public:
    // The three parts lie within the section, and each may be null.
    struct Options {
        Button* header = nullptr;  // tapping it toggles the section, after its own onClick
        Widget* body = nullptr;
        Widget* arrow = nullptr;  // a picture that points up
        bool openOnStart = false;
        bool closeOthersOnOpen = false;
        float slideTime = 0.25F;
        float fadeTime = 0.15F;
        Ease animEase = Ease::InOutCubic;
        float closedArrowAngle = -90;
        float openArrowAngle = -180;
    };

    explicit AccordionSection(const Options& options) : options_(options) {}

    void onCreate() override;

    bool IsOpen() const { return isOpen_; }
    void Toggle() { SetOpen(!isOpen_); }
    // A change that interrupts another goes on from where that one had got to.
    void SetOpen(bool open, bool animate = true);

private:
    Widget& section() const;
    float arrowAngle() const { return isOpen_ ? options_.openArrowAngle : options_.closedArrowAngle; }

    void CloseSiblings(bool animate);
    void Snap();
    void CancelTweens();
    void AnimateArrow();
    void AnimateOpen();
    void AnimateClose();
    void SlideShut();
    void TweenHeight(bool withBody, std::function<void()> onDone);
    float MeasuredHeight(bool withBody);

    Options options_;
    bool isOpen_ = false;
};

}  // namespace corvane
