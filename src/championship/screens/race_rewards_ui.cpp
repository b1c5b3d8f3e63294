/*
 * Pays out for a race or a whole season and shows the result, with the earnings on the left and
 * the car prize on the right. The payment is made as the scene is built, before any card, because
 * the cards mix the returned Rewards with totals read back from the settings. The amounts then
 * appear in turn, with a won car last.
 */
#include <fmt/core.h>

#include "championship/race_results.h"
#include "championship/race_rewards.h"
#include "championship/screens/championship_kit.h"
#include "championship/screens/championship_screens.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "rules/game_data.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/settings.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

// The rewards appear one after the other, so many hundredths of a second apart.
constexpr int beat = 40;
// Sizes in the cards below: spaceWidth is what a leading space is taken to occupy in the large
// text of an amount.
constexpr float iconSize = 84;
constexpr float spaceWidth = 10;

Node<Widget> amount(std::string name, std::string_view heading, std::string_view text, int animOffset) {
    // Some texts begin with a space, which must not push them out of line.
    const float indent = text.starts_with(' ') ? -spaceWidth : 0;
    // The name and the entrance belong to the text alone: the heading stands there from the start,
    // and a search for the name finds the label to read.
    return column({.gap = 6, .justify = Align::Center}, label(heading, look::subheading.colored(look::mutedInk)),
                  label(text, look::figure.sized(46))
                      .margin({indent, 0, 0, 0})
                      .name(std::move(name))
                      .with<UIAnimate>(UIAnimate::entrance(animOffset)));
}

// The three cards grow alike, so they share the height of the column.
Node<Widget> rewardCard(Node<Picture> symbol, Node<Widget> amount) {
    return row({.gap = 28, .padding = {32, 12}}, symbol, std::move(amount).grow()).background(look::tile).grow();
}

Node<Widget> earnings(const Settings& settings, const Rewards& rewards) {
    // The casts keep the fraction: 150 points of the 600 for a level fill 0.25 of the bar.
    const float levelShare =
        static_cast<float>(settings.get(keys::exp)) / static_cast<float>(GameData::levelExp(settings.get(keys::level)));
    const std::string money = fmt::format(" +${}", rewards.money);
    // With 2 gears won and 14 in the settings this reads " +2 Gears (14)".
    const std::string gears = fmt::format(" +{} Gears ({})", rewards.gears, settings.get(keys::gears));
    // The entrances are set at 40, 80 and 120, so 0.4, 0.8 and 1.2 seconds.
    return column({.gap = look::gap},
                  rewardCard(icon("star", iconSize, look::accent),
                             amount("ExpTitle", "Experience", experienceLine(settings), beat)
                                 .holding(progressBar(levelShare).name("ExpBar"))),
                  rewardCard(icon("money", iconSize), amount("MoneyTitle", "Prize Money", money, 2 * beat)),
                  rewardCard(icon("gear", iconSize), amount("GearsTitle", "Gears", gears, 3 * beat)));
}

// A won car comes in at 160, one beat after the gears. Without one, a faded picture fills the
// space and nothing is animated.
Node<Widget> prize(const DriverNames& cars, const std::optional<CarPrize>& won) {
    if (won) return prizeCard(cars, won->paint, won->message(), 4 * beat);
    return column({.gap = look::gap}, picture("Art/garage", Fit::Cover).rounded(8).alpha(0.45F).grow(),
                  label("No car prize this time", look::heading.colored(look::mutedInk).centered()).height(48));
}

void buildRewards(Scene& scene, const Services& services) {
    // Must stay ahead of earnings, which reads the experience, level and gears from the settings.
    const Rewards rewards = payRewards(services.settings, services.cars, services.engine.random());
    // The place counts from 0 and is shown for a season only.
    const std::string title =
        rewards.forSeason ? fmt::format("Championship Rewards - {} Place", ordinal(rewards.place + 1)) : "Race Rewards";
    showScreen(
        scene, withTitleNamed("Title", header(title)),
        row({.gap = look::gap}, earnings(services.settings, rewards).grow(),
            panel(sectionTitle("Car Prize"), prize(services.cars, rewards.prize).grow(),
                  navButton("NextButton", "Continue", scenes::mainMenu, Emphasis::Primary).hotkey(KeyCode::Enter))
                .grow()));
}

}  // namespace

// Registering pays nothing; buildRewards does so when the engine builds the scene. `services` is
// held by reference and must outlive it.
void addRaceRewardsScene(const Services& services) {
    services.engine.addScene(scenes::raceRewards, [&services](Scene& scene) { buildRewards(scene, services); });
}

}  // namespace corvane
