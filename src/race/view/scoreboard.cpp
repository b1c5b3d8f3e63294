/*
 * Builds the strip along the top of the race view: the state of the race, the player's own row and
 * a ticker of rows that scrolls sideways. The constructor lays out the whole widget tree once and
 * keeps pointers into it, and from then on a callback copies the race state into those widgets
 * each frame. Text is set again only when the lap or the order's revision has changed, while the
 * flag's tint is set every time. The race state is held by reference, so it must outlive the
 * widget.
 */
#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/ui/warm_up.h"
#include "race/state/race_state.h"
#include "race/view/race_hud.h"
#include "ui_kit/kit.h"

namespace corvane {
namespace {

using namespace ui;

constexpr float barHeight = 48;
constexpr Color decalTint{255, 255, 225, 255};

// One car's place, number, driver and gap. The same row shows different cars as the order changes,
// so it remembers which car it last drew.
class BoardRow : public Widget {
public:
    BoardRow() : Widget(Flow::Row, {.gap = 6, .padding = {8, 0}, .align = Align::Center}) {
        background = hudPlate;
        append(label("", look::figure.sized(22).centered()).size(28, 30).bind(place_));
        append(stack(picture().tint(decalTint).size(34, 34).bind(decal_),
                     label("", look::figure.centered()).size(34, 34).bind(number_)));
        append(column(label("", look::strong.sized(15)).size(104, 20).bind(driver_),
                      label("", look::figure.sized(15).colored(look::mutedInk)).size(104, 18).bind(gap_)));
    }

    // Place counts from zero here, so 0 is drawn as "1".
    void show(int place, const CarLook& car, const TexturePtr& decal, std::string_view gap) {
        place_->setText(std::to_string(place + 1));
        gap_->setText(gap);
        // Place and gap can change while the car stays the same, so they are set before this
        // return. Cars are told apart by the address of their look, which therefore has to stay
        // put between calls; the pointer is only compared, never read through.
        if (std::exchange(shown_, &car) == &car) return;
        decal_->setTexture(decal);
        // The number in plain figures stands in where there is no decal, and is cleared where
        // there is one, as both lie in the same stack.
        number_->setText(decal ? "" : std::to_string(car.number));
        driver_->setText(car.driver);
    }

private:
    const CarLook* shown_ = nullptr;
    Label* place_ = nullptr;
    Picture* decal_ = nullptr;
    Label* number_ = nullptr;
    Label* driver_ = nullptr;
    Label* gap_ = nullptr;
};

std::string lapText(const DirectorState& director) {
    // Tested before overtime, so lap 200 of 200 reads "FINAL LAP" even in overtime.
    if (director.lap == director.raceEnd) return "FINAL LAP";
    return director.overtime ? "OVERTIME" : fmt::format("LAP {} OF {}", director.lap, director.raceEnd);
}

Color flagColor(const DirectorState& director) {
    // A caution outranks the last lap's white.
    if (director.cautionOut) return Color::rgb(0xFFFF00);
    return director.lap == director.raceEnd ? colors::white : look::good;
}

class Scoreboard : public Widget {
public:
    Scoreboard(Resources& resources, const RaceState& race) : race_(race) {
        for (const CarState& car : race.field) decals_.push_back(resources.texture(numberDecalName(car.look.number)));
        append(column({.gap = 6},
                      row({.gap = 6}, switchButton("HideScoreboard", "up", false).bind(hide_),
                          switchButton("ShowScoreboard", "down", true).active(false).bind(show_), raceBar(),
                          make<BoardRow>().name("PlayerTicker").background(look::markedRow).bind(playerRow_))
                          .height(barHeight),
                      scrollSideways(row({.gap = 4}).name("Ticker").bind(ticker_))
                          .name("Scoreboard")
                          .height(barHeight)
                          .bind(board_)));
        for (std::size_t place = 0; place < race.field.size(); ++place)
            rows_.push_back(&ticker_->append(make<BoardRow>()));
        // These rows stay out of rows_, so refresh neither hides nor refills them, and they come
        // after the rows of the running cars.
        for (const RetiredRow& retired : race.order.retired) {
            ticker_->append(make<BoardRow>().alpha(0.7F))
                .show(retired.place, retired.look, resources.texture(numberDecalName(retired.look.number)),
                      fmt::format("DNF - LAP {}", retired.lap));
        }
        // As the order changes, a frame would otherwise draw a name's or a gap's new letters.
        WarmUp& unseen = append(std::make_unique<WarmUp>());
        unseen.hold(label("FINAL LAP OVERTIME OF 0123456789", look::figure));
        constexpr std::string_view gaps[] = {"+0.123", "+4.567", "+8.9", "DNF - LAP"};
        for (std::size_t place = 0; place < race.field.size(); ++place) {
            unseen.hold(make<BoardRow>())
                .show(static_cast<int>(place), race.field[place].look, decals_[place], gaps[place % std::size(gaps)]);
        }
        add<EachFrame>([this] { refresh(); });
    }

private:
    Node<Button> switchButton(std::string name, std::string_view iconName, bool shows) {
        return button(icon(iconName, 22))
            .name(std::move(name))
            .size(barHeight, barHeight)
            .background(hudPlate)
            .onClick([this, shows] {
                // Hiding switches off the ticker alone; the race bar and the player's row stay.
                // Just one of the two buttons is active at a time, which matches how the
                // constructor sets them up.
                board_->setActive(shows);
                hide_->setActive(shows);
                show_->setActive(!shows);
            });
    }

    Node<Widget> raceBar() {
        return row({.gap = 12, .padding = {14, 0}, .align = Align::Center},
                   icon("flag", 28).name("RaceState").bind(flag_),
                   label("", look::figure).name("RaceLaps").size(170, 34).bind(laps_),  // names a widget, not a key
                   label(race_.trackLocation, look::caption).name("RaceName"))
            .background(hudPlate);
    }

    void refresh() {
        flag_->tint = flagColor(race_.director);
        // Both remembered values start empty, so the first call fills in everything.
        if (std::exchange(lap_, race_.director.lap) != race_.director.lap) laps_->setText(lapText(race_.director));
        if (std::exchange(revision_, race_.order.revision) == race_.order.revision) return;

        for (std::size_t place = 0; place < rows_.size(); ++place) {
            // There is a row for each car of the field, but the order may list fewer: with 40 rows
            // and 36 entries, rows 36 to 39 are switched off.
            rows_[place]->setActive(place < race_.order.rows.size());
            if (place >= race_.order.rows.size()) continue;
            const OrderRow& entry = race_.order.rows[place];
            // An entry's car is an index into the field, and decals_ was filled in that same
            // order, so it serves for both.
            const CarState& car = race_.field[entry.car];
            // A gap of 1.5 reads "+1.500" for another car and "1.500" for the player.
            const std::string gap = fmt::format("{}{:.3f}", car.isPlayer ? "" : "+", entry.gap);
            rows_[place]->background = car.isPlayer ? look::markedRow : hudPlate;
            rows_[place]->show(static_cast<int>(place), car.look, decals_[entry.car], gap);
            if (car.isPlayer) playerRow_->show(race_.order.position, car.look, decals_[entry.car], gap);
        }
    }

    const RaceState& race_;
    std::vector<TexturePtr> decals_;  // in the order of the field
    std::vector<BoardRow*> rows_;
    BoardRow* playerRow_ = nullptr;
    Widget* board_ = nullptr;
    Widget* ticker_ = nullptr;
    Widget* hide_ = nullptr;
    Widget* show_ = nullptr;
    Picture* flag_ = nullptr;
    Label* laps_ = nullptr;
    std::optional<int> lap_;
    std::optional<int> revision_;
};

}  // namespace

Node<Widget> scoreboard(Engine& engine, const RaceState& race) {
    return make<Scoreboard>(engine.resources(), race).padding(8).place(Align::Stretch, Align::Start);
}

}  // namespace corvane
