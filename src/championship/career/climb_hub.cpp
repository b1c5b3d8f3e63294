/*
 * Shows the career's main screen and passes the player's choices on to Career. The scene builds
 * its widgets first and hands them to the component, which fills them from Career and the
 * settings. Advancing or accepting an offer changes the stored career, after which the affected
 * panels are rebuilt from scratch instead of patched. Without a player name the scene sends the
 * player to the new-career screen.
 */
#include <fmt/core.h>

#include "catalogue/driver_names.h"
#include "championship/career/career.h"
#include "championship/career/career_screens.h"
#include "championship/career/climb_hub_layout.h"
#include "championship/screens/driver_table.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "rules/track_data.h"
#include "save/keys/career.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/car_picture.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using Step = Career::Step;

constexpr int emailStagger = 5;

std::string_view captionOf(Step step) {
    switch (step) {
        case Step::StartSeason: return "Start Season";
        case Step::Race: return "To The Race";
        case Step::EndSeason: return "End Season";
        case Step::NextRound:
        case Step::NeedContract: break;
    }
    return "Advance";
}

// The career's home: the contract, the standings, the inbox and the calendar.
class ClimbHubUI : public Component {
public:
    ClimbHubUI(const Services& services, const ClimbHubView& view)
        : cars_(services.cars), settings_(services.settings), career_(services.cars), view_(view) {}

    void onStart() override {
        view_.advance->onClick = [this] { advanceTime(); };
        loadData();
        career_.calcStats();
        showEmails();
        showResults();
    }

private:
    void loadData() {
        const std::optional<CarId> car = career_.contractedCar();
        // Keeps the shared track list in line with the contract; an empty carset stands for having
        // none.
        settings_.set(keys::seriesTrackList, ClimbData::getSeriesCalendar(car ? car->carset : ""));
        view_.title->setText(title());
        view_.reputation->setText(reputation());
        ui::setCaption(*view_.advance, captionOf(career_.nextStep()));

        view_.car->setActive(car.has_value());
        view_.manufacturer->setActive(car.has_value());
        view_.noDrive->setActive(!car);
        // Something is appended below with or without a contract, so the earlier rows must go
        // first or each refresh would add to them.
        view_.standings->destroyChildren();
        if (car) {
            showContract(*car);
            loadChampionshipTable(*car);
            return;
        }
        for (Label* label : {view_.series, view_.team, view_.number}) label->setText("");
        for (Label* label : {view_.length, view_.target, view_.performance}) label->setText("N/A");
        view_.standings->append(
            ui::label("Sign a contract to join a championship.", look::caption.centered().wrapped()).grow());
    }

    // Rounds count from 0, so round 2 of season 1 reads "2025 Round 3".
    std::string title() {
        const int round = career_.round();
        const std::string stage = round == ClimbData::preSeasonRound       ? "Pre-season"
                                  : round < std::ssize(career_.calendar()) ? fmt::format("Round {}", round + 1)
                                                                           : "Post-season";
        const std::string season = fmt::format("{} {}", career_.year(), stage);
        // A driver may be left without a name, and a dash before the season would then stand alone.
        const std::string name = career_.data().getPlayerName().value_or("");
        // driver is a view into name, which therefore has to stay a local of its own.
        const std::string_view driver = trim(name);
        return driver.empty() ? season : fmt::format("{} - {}", driver, season);
    }

    std::string reputation() {
        std::string text = std::to_string(career_.data().getReputation());
        // Creating a career erases this key, so nothing is added until a gain is stored. The
        // format shows the sign either way, as in "1200 (+50)" or "1200 (-30)".
        if (settings_.has(keys::climbReputationGain))
            text += fmt::format(" ({:+})", settings_.get(keys::climbReputationGain));
        return text;
    }

    void showContract(const CarId& car) {
        view_.series->setText(car.carset);
        view_.team->setText(settings_.get(keys::contractedTeam));
        view_.number->setText(fmt::format("#{}", car.number));
        view_.car->show(carLook(cars_, car));
        view_.manufacturer->setTexture(manufacturerPicture(cars_, car, pictureLoader(engine())));
        // Counts the current round as still to come until the player advances past it: 36 circuits
        // at round 2 leave 34. The lower limit keeps the pre-season from adding a race.
        view_.length->setText(fmt::format("{} Races", std::ssize(career_.calendar()) - std::max(career_.round(), 0)));
        view_.target->setText(ordinal(settings_.get(keys::contractedTarget)) + " Avg. Finish");
        view_.performance->setText(ordinal(settings_.get(keys::contractedPerformance)) + " Avg. Finish");
    }

    // The leader, the place that the team expects, and the player.
    void loadChampionshipTable(const CarId& car) {
        const int target = settings_.get(keys::contractedTarget);
        for (int place = 0; const Standing& standing : career_.standings()) {
            const bool own = standing.car == car;
            // place counts from 0 and target from 1, so a target of 10 picks place 9. One row
            // serves when the leader, the target or the player coincide.
            if (place == 0 || place + 1 == target || own) {
                view_.standings->append(
                    ui::careerStandingRow(place, tableName(cars_, standing.car, own), standing.points, own));
            }
            ++place;
        }
    }

    void showResults() {
        Widget& rows = view_.results->content();
        rows.destroyChildren();
        const int now = career_.round();
        const int target = settings_.get(keys::contractedTarget);
        for (int round = 0; const int trackId : career_.calendar()) {
            const int place = career_.result(round);
            // A stored place comes first, so a race already run shows its finish before the player
            // advances. Without one, a past round reads DNS and any other its number from 1.
            const std::string outcome = place > 0     ? fmt::format("P{}", place)
                                        : round < now ? "DNS"
                                                      : fmt::format("R{}", round + 1);
            const Color color = place == 0 ? look::mutedInk : place <= target ? look::good : look::bad;
            rows.append(ui::calendarRow(TrackData::getTrackName(trackId), outcome, color, round++ == now));
        }
        // With the rounds that come next below it.
        constexpr int roundsAhead = 3;
        const auto all = rows.widgets();
        // At round 10 this scrolls to row 13, and near the end to the last row. The sum must not
        // fall below zero, as the unsigned conversion would then turn it into a huge index and
        // show the end.
        if (!all.empty()) view_.results->scrollIntoView(*all[std::min<std::size_t>(now + roundsAhead, all.size() - 1)]);
    }

    void showEmails() {
        view_.inbox->destroyChildren();
        for (int index = 0; const Email& email : writeInbox(cars_, engine().random())) {
            // The click handler copies the email, because the list it comes from is gone once the
            // loop ends. The third row passes 5 * 2 = 10 to its entrance, so the rows come in one
            // after another.
            view_.inbox->append(ui::emailRow(cars_, email)
                                    .name(fmt::format("Email{}", index))
                                    .with<UIAnimate>(UIAnimate::entrance(emailStagger * index))
                                    .onClick([this, email] { openEmail(email); }));
            ++index;
        }
        if (view_.inbox->widgets().empty()) view_.inbox->append(ui::emptyState("mail-open", "No new messages.").grow());
    }

    void openEmail(const Email& email) {
        // Offers are left unflagged here, so reading one does not mark it as opened.
        if (!email.offer) settings_.set(keys::emailOpened(email.id), 1);

        // The offer is copied since the popup outlives this call. It may be empty, but
        // emailPopup() attaches accept to a button only when an offer exists. The inbox is not
        // rebuilt, so its other letters remain.
        const auto accept = [this, offer = email.offer] {
            career_.newContract(*offer);
            loadData();
            showResults();
            hideEmailPopup();
        };
        emailPopup_ =
            &scene().ui().overlay().append(ui::emailPopup(cars_, email, accept, [this] { hideEmailPopup(); }));
    }

    void hideEmailPopup() {
        if (emailPopup_) emailPopup_->destroy();
    }

    // Every step ends in a full refresh, including a refused advance and one that loads the
    // championship hub.
    void advanceTime() {
        const Step step = career_.advanceTime();
        if (step == Step::Race) engine().loadScene(scenes::championshipHub);
        if (step == Step::NeedContract) {
            view_.alerts->showPopup("Driver For Hire",
                                    "You are without a drive for the next race weekend. Accept one of the available "
                                    "contract offers to continue.",
                                    ui::logoPicture);
        }
        // The round just left counts towards the average that the labels and the monthly review speak of.
        career_.calcStats();
        loadData();
        showEmails();
        showResults();
    }

    const DriverNames& cars_;
    Settings& settings_;
    Career career_;
    ClimbHubView view_;
    Ref<Widget> emailPopup_;
};

}  // namespace

void addClimbHubScene(const Services& services) {
    // The reference to services is kept for later loads of the scene, so the object must live as
    // long as the scene stays registered.
    services.engine.addScene(scenes::climbHub, [&services](Scene& scene) {
        if (ClimbData(services.settings).getPlayerName()) {
            scene.create("Main Camera").add<ClimbHubUI>(services, buildClimbHub(scene, services.cars));
        } else {
            services.engine.loadScene(scenes::climbNew);
        }
    });
}

}  // namespace corvane
