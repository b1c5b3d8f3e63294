#pragma once

#include <functional>
#include <map>

#include "engine/input.h"
#include "engine/ui/widget.h"

namespace corvane {

class Button;
class InputField;
class ScrollView;

// A scene's widgets: lays them out, draws them, and brings each finger, the mouse and the keys to the right one.
class Ui {
public:
    explicit Ui(Scene& scene);
    ~Ui();

    // Both fill the screen. The immediate-mode controls lie between them.
    Widget& screen() const { return *screen_; }
    Widget& overlay() const { return *overlay_; }  // popups
    Widget& root() const { return *root_; }

    // Brings every rectangle up to date. Drawing and hit-testing do so by themselves.
    void layOut();

    // The frontmost solid widget at a point, which is in layout units; or null.
    Widget* hitTest(Vec2 point);
    // A point at which a tap would reach the widget: its centre if that does.
    std::optional<Vec2> reachablePoint(const Widget& widget);

    // The field that is being typed in, or null.
    InputField* focus() const;
    void setFocus(InputField* field);

    void handle(const InputEvent& event);

private:
    friend class Scene;

    // A finger or mouse button that is down.
    struct Touch {
        Ref<Widget> under;
        Ref<Widget> pressed;
        Ref<ScrollView> dragged;
        Vec2 start{};
        Vec2 last{};
    };

    template <class Pass>
    void runGui(Pass pass) {
        beginGuiPass();
        pass(*gui_);
        endGuiPass();
    }
    void beginGuiPass();
    void endGuiPass();
    void draw(Canvas& canvas);

    void on(const PointerEvent& event);
    void on(const WheelEvent& event);
    void on(const KeyEvent& event);
    void on(const TextEvent& event);
    void on(const FocusLostEvent& event);

    void beginTouch(Touch& touch, Vec2 point);
    void moveTouch(Touch& touch, Vec2 point);
    void cancelTouch(Touch& touch);
    void hover(Widget* widget);
    void pressHotkey(KeyCode key);
    void focusNextField();
    Vec2 inUnits(Vec2 pixels) const;

    Scene& scene_;
    Widget* root_;
    Widget* screen_;
    std::unique_ptr<Gui> gui_;
    Widget* overlay_;
    std::map<std::int64_t, Touch> touches_;
    std::map<KeyCode, Ref<Widget>> heldByKey_;
    Ref<Widget> hovered_;
    Ref<Widget> focus_;
};

// Calls `visit` for each visible widget at or below `top`, from back to front.
void forEachVisible(Widget& top, const std::function<void(Widget&)>& visit);

}  // namespace corvane
