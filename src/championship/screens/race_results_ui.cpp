/*
 * Builds the screen that follows a race: the table of all classified cars beside a card with the
 * player's finish, the circuit and the way on. buildResults books the finish first; the table, the
 * card and the next scene are then read from the settings as the booking left them. The running
 * place and the distance are fetched when the scene is built, not when it is registered.
 */
#include "catalogue/car_look.h"
#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "championship/race_results.h"
#include "championship/screens/championship_kit.h"
#include "championship/screens/championship_screens.h"
#include "championship/screens/driver_table.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "online/boards.h"
#include "online/play_fab_manager.h"
#include "rules/race_hand_over.h"
#include "rules/track_data.h"
#include "save/keys/career.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

using namespace ui;

// Turns the stored classification into table lines. The place and the gap are taken over as they
// stand; the car, its number and its name are looked up here.
std::vector<DriverLine> loadResults(const Settings& settings, const DriverNames& cars,
                                    const std::optional<RaceDistance>& distance) {
    // The player's car is looked up in this carset, and the other cars in `field`, which may be
    // another one.
    const std::string carset = racedCarset(settings);
    if (!DriverNames::isOfficialSeries(carset)) logLine("Must be a mod.. {}", carset);
    if (settings.has(keys::fixedSeries)) logLine("Series {}", carset);
    const std::string field = fieldCarset(settings);
    const bool career = SeriesIndex::current(settings) == SeriesIndex::career();
    const int playerNumber = playerRaceNumber(settings);

    std::vector<DriverLine> lines;
    // Without a distance no final lap is known, and the classification is read without one.
    const std::optional<int> finalLap = distance ? std::optional(distance->finalLap) : std::nullopt;
    for (const ClassifiedCar& entry : readClassification(settings, finalLap)) {
        if (entry.lapsDown) {
            logLine("DNF #{} - Lap: {}", entry.raceNumber, *entry.lapsDown);
            // The place is logged as stored, from 0, so "Pos: 4" is the car that the table shows
            // as 5.
            logLine("DNF Pos: {} Num: {}", entry.place, entry.raceNumber);
        }
        // No car of the field carries the player's number.
        const bool own = entry.raceNumber == playerNumber;
        const std::string_view carsetOf = own ? carset : field;
        const std::optional<CarId> known = cars.fromRaceNumber(carsetOf, entry.raceNumber);
        // A car that the catalogue does not know keeps its line, as dropping it would leave a hole
        // in the places. It goes by its carset and noCarNumber, and shows its race number, there
        // being no look to take a number from.
        const CarId car = known.value_or(CarId{std::string(carsetOf), noCarNumber});
        lines.push_back({.place = entry.place,
                         .car = car,
                         .number = known ? carLook(cars, car).number : entry.raceNumber,
                         .name = tableName(cars, car, own && career),
                         .score = entry.gap,
                         .own = own});
    }
    return lines;
}

// A car that did not take the flag is not said to have finished, wherever it is listed.
Node<Widget> placeBanner(const PlayerFinish& finish) {
    // First place alone is not a victory: a retired car at place 0 gets the wrench and "Retired",
    // with its place still written below.
    const bool won = finish.place == 0 && !finish.retired;
    const Color ink = won ? look::accent : look::ink;
    const std::string_view picture = finish.retired ? "wrench" : won ? "trophy" : "flag";
    const std::string_view headline = finish.retired ? "Retired" : won ? "Victory" : "You Finished";
    return row({.gap = 20, .justify = Align::Center}, icon(picture, 76, finish.retired ? look::bad : ink),
               column({.justify = Align::Center}, label(headline, look::subheading.colored(look::mutedInk)),
                      label(ordinal(finish.place + 1), look::figure.sized(84).colored(ink))))
        .height(136)
        .name("PlayerResult")
        .with<UIAnimate>(UIAnimate::entrance(10));
}

// `laps` is only shown here; summary decides whether it is the laps run or the laps set.
Node<Widget> circuitLine(const Circuit& circuit, int laps) {
    return row({.gap = look::gap, .padding = 12}, picture(circuit.picture).size(150, 76),
               column({.gap = 2, .justify = Align::Center}, label(circuit.name, look::subheading.sized(30)),
                      label(fmt::format("{} Laps", laps), look::caption))
                   .grow())
        .height(100)
        .background(look::well);
}

// Before the game has run a race, there are only the laps that the last one was to run.
Node<Widget> summary(const Services& services, const PlayerFinish& finish,
                     const std::optional<RaceDistance>& distance) {
    const Settings& settings = services.settings;
    auto card = panel(placeBanner(finish), chosenCarOnTrack(services.cars, "PlayerCar").grow());
    // A stored circuit that is not found only costs the card this line; the button below is added
    // either way.
    if (const Circuit* circuit = TrackData::find(settings.get(keys::currentCircuit))) {
        card->append(circuitLine(*circuit, distance ? distance->lapsRun : settings.get(keys::raceLaps)));
    }
    // The next scene is settled now, as the card is built, and not at the click, so whatever
    // decides it must be in the settings by this point.
    card->append(navButton("NextButton", "Continue", sceneAfterResults(settings, services.cars), Emphasis::Primary)
                     .hotkey(KeyCode::Enter));
    return card;
}

// The order matters: bookResults comes before all that reads the settings, and it runs at each
// build of the scene.
void buildResults(Scene& scene, const Services& services, int runningPlace, std::optional<RaceDistance> distance) {
    // A damaged car is classified behind where it ran: the headline and the rewards go by the list.
    const PlayerFinish finish = bookResults(services.settings, services.cars, runningPlace);
    // Sent after the booking, so that the count goes out as the booking leaves it.
    services.online.SendLeaderboard(services.settings.get(keys::totalStarts), mostStartsStatistic);

    // C++ does not fix the order in which these arguments are evaluated. That does no harm while
    // the table and the summary only read the settings; a call that writes to them belongs above.
    // The free width is split 3 to 2 between the two.
    showScreen(
        scene,
        header("Race Results")
            .holding(navButton("Leaderboard", "Fastest Laps", scenes::leaderboard, Emphasis::Plain, "stopwatch")),
        row({.gap = look::gap},
            driverTable(services, "resultsFrame", "Gap", loadResults(services.settings, services.cars, distance))
                .grow(3),
            summary(services, finish, distance).grow(2)));
}

}  // namespace

// `playerPlace` is held by reference and read at each build, so it must be a variable that
// outlives the scene's registration, never a temporary. `services` is held in the same way, while
// `distance` is moved into the builder.
void addRaceResultsScene(const Services& services, const int& playerPlace,
                         std::function<std::optional<RaceDistance>()> distance) {
    services.engine.addScene(scenes::raceResults,
                             [&services, &playerPlace, distance = std::move(distance)](Scene& scene) {
                                 buildResults(scene, services, playerPlace, distance());
                             });
}

}  // namespace corvane
