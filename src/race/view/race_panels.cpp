/*
 * Builds the pause button, the challenge's goals and the panel for each standstill, and keeps them
 * in step with the race. Every frame a refresh copies the goals' labels and marks, and when the
 * race's status has changed it replaces whatever stands in one holder. The buttons act through
 * RaceButtons alone, so a card comes or goes only once the status itself has moved. The functions
 * that build the cards also serve a warm-up at construction, partly with sample texts.
 */
#include "engine/ui/warm_up.h"
#include "race/race_buttons.h"
#include "race/state/race_state.h"
#include "race/view/race_hud.h"
#include "ui_kit/kit.h"

namespace corvane {
namespace {

using namespace ui;

constexpr Color placeYellow = Color::rgb(0xFFEB04);

// A card at the side, which leaves the player's car in view.
Node<Widget> card(std::string name, std::string_view title, Color color, AnyNode auto&&... contents) {
    return stack(panel(label(title, look::title.colored(color)), divider(), contents...)
                     .width(400)
                     .margin(look::screenMargin)
                     .place(Align::End, Align::Center))
        .name(std::move(name))
        .background({.fill = look::ground.faded(0.3F)});
}

class RacePanels : public Widget {
public:
    // Binding fills pause_ and standstill_, which refresh uses without a null check, so both are
    // appended before the frame callback is added.
    RacePanels(const RaceState& race, RaceButtons& buttons) : race_(race), buttons_(buttons) {
        append(button(icon("pause", 24))
                   .name("pauseGame")
                   .size(64, 48)
                   .margin(8)
                   .background(hudPlate)
                   .place(Align::End, Align::Start)
                   .hotkey(KeyCode::Escape)
                   .onClick([this] { buttons_.pauseGame(); })
                   .bind(pause_));
        // Without rows goals_ stays empty, and refresh then never touches the optional challenge.
        if (race.challenge && !race.challenge->rows.empty()) addGoals();
        append(stack().bind(standstill_));
        addWarmUp();
        add<EachFrame>([this] { refresh(); });
    }

private:
    struct Goal {
        Label* text = nullptr;
        Picture* mark = nullptr;
        // What the mark shows now. It starts false to match the cross that addGoals draws, so a
        // goal already met gets its tick at the first refresh.
        bool met = false;
    };

    void addGoals() {
        Widget& list = append(column({.gap = 4, .padding = {12, 8}})
                                  .name("ChallengesContainer")
                                  .background(hudPlate)
                                  .margin({8, scoreboardHeight, 0, 0})
                                  .place(Align::Start, Align::Start));
        // Refresh pairs goals_[n] with rows[n], so the challenge must keep its rows, in this
        // order, for as long as the panels live.
        for (const ChallengeRow& criterion : race_.challenge->rows) {
            // This reference holds only until the next emplace_back, which may move the goals.
            Goal& goal = goals_.emplace_back();
            list.append(row({.gap = 8, .align = Align::Center},
                            label("", look::body.sized(17)).size(290, 26).bind(goal.text),
                            icon("cross", 22).bind(goal.mark))
                            .name(criterion.key));
        }
    }

    // One card of each kind, with every letter that its changing texts can hold: the first caution would otherwise
    // draw some forty new letters in the middle of the wreck.
    void addWarmUp() {
        WarmUp& cards = append(std::make_unique<WarmUp>());
        // This Resume has no hotkey, so Escape is bound only to the one on the live card.
        cards.hold(card("", "Paused", look::ink, wayOn("", "Resume", &RaceButtons::unpauseGame),
                        wayOn("", "Quit Race", &RaceButtons::quitRace, Emphasis::Plain)));
        // Short enough not to be shrunk, which would draw them at another size.
        const CautionSummary samples[] = {{.carsInvolved = "0123456789", .wreckDamage = "Damage? (0123456789%)"},
                                          {.carsInvolved = "Cars Involved", .wreckDamage = "Blown Engine Heavy"},
                                          {.carsInvolved = "Race Over", .wreckDamage = "Minor Scrapes None"}};
        for (const CautionSummary& sample : samples) {
            for (const std::string_view title : {"Caution", "Retired"})
                cards.hold(summaryCard(title, sample, wayOn("", "Restart", &RaceButtons::restartRace)));
        }
        // A place is a P and a number, so this one string has every letter it can need at that
        // size.
        cards.hold(finish("P0123456789"));
        if (race_.challenge) {
            cards.hold(card("", "Challenge Complete", look::good, wayOn("", "Continue", &RaceButtons::endChallenge)));
            cards.hold(lostCard());
            // The rows start with crosses, so a tick would otherwise first appear when a goal is
            // met.
            cards.hold(icon("tick", 22));
        }
    }

    void refresh() {
        for (std::size_t index = 0; index < goals_.size(); ++index) {
            const ChallengeRow& criterion = race_.challenge->rows[index];
            Goal& goal = goals_[index];
            goal.text->setText(criterion.label);
            // The exchange stores the new value and returns the old, so the picture changes only
            // on a flip, either way: false to true sets the tick, and the next frame compares true
            // with true and does nothing.
            if (std::exchange(goal.met, criterion.met) != criterion.met)
                goal.mark->setResource(criterion.met ? "Icons/tick" : "Icons/cross");
        }
        // A panel is built once per change of status. Texts that change while the status stays the
        // same do not reach a card already up.
        if (std::exchange(status_, race_.status()) == race_.status()) return;
        pause_->setActive(status_ == RaceStatus::Running);
        // The old card is taken down here, in the frame's update, rather than inside the click of
        // one of its own buttons.
        standstill_->destroyChildren();
        standstill_->append(panelOfStatus());
    }

    // The click handler captures `this`, so the button must not outlive these panels.
    Node<Button> wayOn(std::string name, std::string_view caption, void (RaceButtons::*operation)(),
                       Emphasis emphasis = Emphasis::Primary) {
        return textButton(caption, emphasis).name(std::move(name)).onClick([this, operation] {
            // Written with .* instead, GCC 12's sanitizer build calls it on a stray pointer.
            std::invoke(operation, buttons_);
        });
    }

    // Reads status_, which refresh must have updated first. Running gives an empty stack, which
    // leaves the holder with nothing to show.
    Node<Widget> panelOfStatus() {
        switch (status_) {
            case RaceStatus::Running: break;
            case RaceStatus::Paused:
                return card("PauseMenu", "Paused", look::ink,
                            wayOn("unpauseGame", "Resume", &RaceButtons::unpauseGame).hotkey(KeyCode::Escape),
                            wayOn("quitRace", "Quit Race", &RaceButtons::quitRace, Emphasis::Plain));
            case RaceStatus::Caution:
                return cautionSummary("Caution", wayOn("CautionRestart", "Restart", &RaceButtons::restartRace));
            case RaceStatus::Retired: return cautionSummary("Retired", results());
            case RaceStatus::Finished:
                // Places count from 0: a finishPlace of 4 reads "P5". Until one is set, the
                // running position stands in for it.
                return finish("P" + std::to_string(race_.order.finishPlace.value_or(race_.order.position) + 1));
            case RaceStatus::Won:
                return card("ChallengeWon", "Challenge Complete", look::good,
                            wayOn("endChallenge", "Continue", &RaceButtons::endChallenge));
            case RaceStatus::Lost: return lostCard();
        }
        return stack();
    }

    // Needs a challenge to be present. A withdrawn one cannot be retried, so its Retry button is
    // inactive.
    Node<Widget> lostCard() {
        const ChallengeState& challenge = *race_.challenge;
        return card("ChallengeLost", challenge.withdrawn ? "Challenge Ended" : "Challenge Failed", look::bad,
                    label(challenge.endMessage, look::body.wrapped()).name("ChallengeEndMessage"),
                    wayOn("retryChallenge", "Retry", &RaceButtons::retryChallenge).active(!challenge.withdrawn),
                    wayOn("quitChallenge", "Quit", &RaceButtons::quitChallenge, Emphasis::Plain));
    }

    Node<Button> results() { return wayOn("showResults", "Results", &RaceButtons::showResults); }

    Node<Widget> cautionSummary(std::string_view title, Node<Button> next) {
        // The summary must be set before the status turns to Caution or Retired, as it is read
        // here unchecked.
        return summaryCard(title, *race_.cautionSummary, std::move(next));
    }

    // Takes the summary as an argument rather than from the race, so that the warm-up can pass its
    // samples. An empty damage text makes its label inactive.
    static Node<Widget> summaryCard(std::string_view title, const CautionSummary& summary, Node<Button> next) {
        return card("CautionMenu", title, look::accent, label(summary.carsInvolved, look::strong).name("CarsInvolved"),
                    label(summary.wreckDamage, look::body).name("WreckDamage").active(!summary.wreckDamage.empty()),
                    std::move(next));
    }

    Node<Widget> finish(std::string_view place) {
        // The spacer takes the width left over, which keeps the place and the Results button at
        // opposite ends.
        return row({.padding = {64, 60, 64, 36}, .align = Align::End},
                   label(place, look::figure.sized(180).colored(placeYellow)).shadow(4).height(190), spacer(),
                   results().size(300, 84).margin({0, 0, 0, 30}))
            .background({.fill = look::ground.faded(0), .fadeTo = look::ground.faded(0.95F)})
            .place(Align::Stretch, Align::End);
    }

    const RaceState& race_;
    RaceButtons& buttons_;
    // Running matches the panels as first built, with the holder empty, so a race that begins in
    // any other status gets its card at the first refresh.
    RaceStatus status_ = RaceStatus::Running;
    std::vector<Goal> goals_;
    Widget* pause_ = nullptr;
    Widget* standstill_ = nullptr;
};

}  // namespace

// The panels keep references to both arguments, which must outlive the node.
Node<Widget> racePanels(const RaceState& race, RaceButtons& buttons) {
    return make<RacePanels>(race, buttons);
}

}  // namespace corvane
