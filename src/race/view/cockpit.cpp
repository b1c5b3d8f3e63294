/*
 * Builds the race's controls and dashboard and keeps them up to date. Input goes from the buttons
 * to RaceButtons; the readouts come the other way, read from RaceState once a frame and worded
 * anew when a value has changed. The dashboard has two pages, one of them up at a time, and can be
 * folded away behind a small opener. The race and the buttons are held by reference, so both must
 * outlive the widget.
 */
#include <fmt/format.h>

#include "engine/ui/warm_up.h"
#include "race/race_buttons.h"
#include "race/state/race_state.h"
#include "race/view/race_hud.h"
#include "ui_kit/kit.h"

namespace corvane {
namespace {

using namespace ui;

constexpr float cockpitPadding = 12;
constexpr float controlSize = cockpitHeight - cockpitPadding;
constexpr float smallButtonSize = 48;
// Of the readouts' letters.
constexpr float speedSize = 36;
constexpr float readoutSize = 22;
constexpr float tempSize = 18;
constexpr float draftSize = 16;
constexpr float timingSize = 32;
constexpr Color tempAmber = Color::rgb(0xFFC800);
constexpr Color tempRed = Color::rgb(0xFF0000);
constexpr BoxStyle controlPlate{
    .fill = look::ground.faded(0.6F), .border = colors::white.faded(0.45F), .borderWidth = 2, .radius = 26};

// A label that is worded anew only when its value changes.
template <class Value>
struct Readout {
    // The label must be bound by now. Its text is checked too because `shown` starts at the
    // value's default: a speed of 0 on the first call equals it, yet "SPD 0" has still to be
    // written.
    void show(const Value& value, auto word) {
        if (shown == value && !label->text().empty()) return;
        shown = value;
        label->setText(word(value));
    }

    Label* label = nullptr;
    Value shown{};
};

// Two decimals while there is speed, so 187.5 reads "SPD 187.50"; 0 and below read "SPD 0".
std::string speedText(float speed) {
    return speed > 0 ? fmt::format("SPD {:.2f}", speed) : "SPD 0";
}

std::string bestText(std::optional<float> best) {
    return best ? fmt::format("BEST {:.3f}", *best) : "BEST N/A";
}

// The sign is written for plus as well as minus: 0.25 reads "DLT +0.250". A delta above 99 reads
// the same as none.
std::string deltaText(std::optional<float> delta) {
    return delta && *delta <= 99 ? fmt::format("DLT {:+.3f}", *delta) : "DLT -N/A";
}

// Takes a press and a release action rather than a click, since what these controls do depends on
// when they are let go.
Node<Button> heldControl(std::string name, std::string_view iconName, std::vector<KeyCode> keys,
                         std::function<void()> press, std::function<void()> release) {
    auto control =
        button(icon(iconName, 60)).name(std::move(name)).size(controlSize, controlSize).background(controlPlate);
    control->hotkeys = std::move(keys);
    control->onPress = std::move(press);
    control->onRelease = std::move(release);
    return control;
}

// Both steering buttons let go through the same call, since releaseSteering takes no side. The
// Cockpit builds this row twice, once for use and once for the warm-up.
Node<Widget> controls(RaceButtons& buttons) {
    const auto straighten = [&buttons] { buttons.releaseSteering(); };
    return row({.gap = 14},
               heldControl(
                   "turnLeft", "back", {KeyCode::Left, KeyCode::A}, [&buttons] { buttons.turnLeft(); }, straighten),
               heldControl(
                   "turnRight", "next", {KeyCode::Right, KeyCode::D}, [&buttons] { buttons.turnRight(); }, straighten),
               spacer(),
               heldControl(
                   "holdBrake", "brake", {KeyCode::Down, KeyCode::S}, [&buttons] { buttons.holdBrake(); },
                   [&buttons] { buttons.releaseBrake(); }))
        .name("Controls")
        .place(Align::Stretch, Align::End);
}

Node<Button> smallButton(std::string name, std::string_view iconName, std::function<void()> action) {
    return button(icon(iconName, 24))
        .name(std::move(name))
        .size(smallButtonSize, smallButtonSize)
        .background(look::listRow)
        .onClick(std::move(action));
}

Node<Label> figure(Label*& part, float width, float size = readoutSize) {
    return label("", look::figure.sized(size)).size(width, size + 6).bind(part);
}

class Cockpit : public Widget {
public:
    Cockpit(const RaceState& race, RaceButtons& buttons) : race_(race) {
        // Captures `this` and not the two pointers, which are still null here and are bound
        // further down.
        const auto toggle = [this] { swap(*dashboard_, *opener_); };
        append(
            stack(
                controls(buttons),
                row({.gap = 14, .padding = {12, 8}, .align = Align::Center},
                    smallButton("HUDScreenCycler", "stopwatch", [this] { swap(*enginePage_, *timingPage_); }),
                    stack(enginePage(), timingPage()).size(420, 80), smallButton("HUDToggle", "down", toggle))
                    .name("HUD")
                    .background(hudPlate)
                    .place(Align::Center, Align::End)
                    .bind(dashboard_),
                smallButton("HUDOpener", "gauge", toggle).place(Align::Center, Align::End).active(false).bind(opener_))
                .bind(all_));
        // The dashboard and the controls come at the green flag, with some thirty letters and six pictures at once.
        WarmUp& unseen = append(std::make_unique<WarmUp>());
        unseen.hold(controls(buttons));
        for (const char* picture : {"stopwatch", "down", "gauge"}) unseen.hold(icon(picture, 24));
        // The texts hold the letters of all the readouts, and the list holds their sizes. A new
        // word or size belongs here too, or its letters are first needed in the middle of the
        // race.
        for (const float size : {speedSize, readoutSize, tempSize, draftSize, timingSize}) {
            for (const char* text : {"SPD GEAR NO RPM TEMP", "LAP BEST DLT N/A DRAFT", "0123456789 .+-"})
                unseen.hold(label(text, look::figure.sized(size)));
        }
        // Hangs on the Cockpit itself and not on all_, which refresh switches off and has to be
        // able to switch on again.
        add<EachFrame>([this] { refresh(); });
    }

private:
    // Leaves exactly one of the two active, whatever they were before: `other` takes over the
    // state of `one`, which is then reversed. The two pages start out as such a pair, and so do
    // the dashboard and its opener.
    static void swap(Widget& one, Widget& other) {
        other.setActive(one.activeSelf());
        one.setActive(!one.activeSelf());
    }

    Node<Widget> enginePage() {
        return column({.gap = 3}, progressBar().name("RevBar").height(10).bind(revBar_),
                      row({.align = Align::Center}, figure(speed_.label, 200, speedSize), figure(gear_.label, 110),
                          figure(revs_.label, 110)),
                      row({.gap = 8, .align = Align::Center}, figure(temp_.label, 110, tempSize).name("Temp"),
                          label("DRAFT", look::figure.sized(draftSize).colored(look::mutedInk)),
                          progressBar(0, look::good).height(8).grow().bind(draftBar_)))
            .name("HUDScreen1")
            .bind(enginePage_);
    }

    Node<Widget> timingPage() {
        return column({.gap = 4, .justify = Align::Center},
                      row(figure(timingSpeed_.label, 230, timingSize), figure(lap_.label, 190, timingSize)),
                      row(figure(best_.label, 230), figure(delta_.label, 190)))
            .name("HUDScreen2")
            .active(false)
            .bind(timingPage_);
    }

    void refresh() {
        const Dashboard& dashboard = race_.player.dashboard;
        // While the race stands still its controls do nothing, and the panel of the standstill leads on.
        all_->setActive(dashboard.shown && !race_.halted());
        // The hidden page is not worded; its labels keep their old text until a refresh finds it
        // swapped in.
        if (enginePage_->activeSelf()) {
            refreshEnginePage(dashboard);
        } else {
            timingSpeed_.show(dashboard.speedoSpeed, speedText);
            lap_.show(race_.director.lapTime, [](float time) { return fmt::format("LAP {:.3f}", time); });
            best_.show(race_.director.fastestRaceLap, bestText);
            delta_.show(race_.director.calcLapDelta, deltaText);
        }
    }

    void refreshEnginePage(const Dashboard& dashboard) {
        speed_.show(dashboard.speedoSpeed, speedText);
        gear_.show(dashboard.currentGear, [](int gear) { return gear > 0 ? fmt::format("GEAR {}", gear) : "NO GEAR"; });
        // Cut to a whole number before the comparison, so 8123.2 and 8123.9 are the same value and
        // cost no new text.
        revs_.show(static_cast<int>(dashboard.engineRevs), [](int revs) { return fmt::format("{} RPM", revs); });
        temp_.show(static_cast<int>(dashboard.engineTemp), [](int temp) { return fmt::format("TEMP {}", temp); });
        // Set on each call, as `hot` can change while the whole number stays the same.
        temp_.label->setColor(dashboard.hot ? tempRed : tempAmber);
        revBar_->share = dashboard.revBar;
        revBar_->fill = dashboard.hot ? tempRed : look::accent;
        draftBar_->share = dashboard.draftBar;
    }

    const RaceState& race_;
    // These point at widgets in the tree below this one. The constructor binds them in its body,
    // after the nulls have been set.
    Widget* all_ = nullptr;
    Widget* dashboard_ = nullptr;
    Widget* opener_ = nullptr;
    Widget* enginePage_ = nullptr;
    Widget* timingPage_ = nullptr;
    ProgressBar* revBar_ = nullptr;
    ProgressBar* draftBar_ = nullptr;
    Readout<float> speed_, timingSpeed_, lap_;
    Readout<int> gear_, revs_, temp_;
    Readout<std::optional<float>> best_, delta_;
};

}  // namespace

Node<Widget> cockpit(const RaceState& race, RaceButtons& buttons) {
    return make<Cockpit>(race, buttons).padding({20, cockpitPadding});
}

}  // namespace corvane
