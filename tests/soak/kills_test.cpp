#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "catalogue/car_class.h"
#include "catalogue/car_look.h"
#include "catalogue/driver_names.h"
#include "championship/career/career.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "menus/garage/transfer_panel.h"
#include "monkey.h"
#include "save/keys/car.h"
#include "save/keys/career.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "save/keys/race_setup.h"
#include "save/keys/store.h"
#include "save/save_file.h"
#include "support/racing.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using playtest::Driver;

// Each is played in turn, so the short run meets every one.
enum class Sitting { Race, Shop, Championship, Career, Garage, ClassicPrize, Cloud };
constexpr std::string_view sittingNames[] = {"race",   "shop",          "championship", "career",
                                             "garage", "classic prize", "cloud"};
constexpr int sittings = std::ssize(sittingNames);
constexpr std::int64_t secondsBetweenVisits = 90'000;
constexpr std::string_view bundles[] = {"DailyJunkSpares",      "MysteryGarage", "GuaranteedAlt",
                                        "GuaranteedAltVoucher", "Cash4Gears",    "SponsorshipDeal"};
constexpr std::string_view classicPrizeTypes[] = {"FreeDaily", "3RareGarage", "EventGarage"};
constexpr TransferKind transferKinds[] = {TransferKind::Driver, TransferKind::Manufacturer, TransferKind::Team,
                                          TransferKind::Number};
// The car that the championships are raced in.
constexpr CarId seasonCar{"cup26", 8};
constexpr std::string_view garageCarset = "cup26";
// A career is played a few moves at a time.
constexpr int mostCareerMoves = 6;
// Of a championship.
constexpr int mostRounds = 3;

// All that is paid with, owned, won or booked: balances, cars, parts, paints, transfers, totals, the seasons' rounds,
// points and rewards, and the career.
bool isPossession(std::string_view name) {
    constexpr std::string_view endings[] = {"Gears", "PrizeMoney",  "Vouchers", "Unlocked",
                                            "Class", "DailyGarage", "AltPaint", "AltDriver"};
    constexpr std::string_view beginnings[] = {"TransferTokens",     "TransfersLeft",      "CustomDriver", "CustomTeam",
                                               "CustomManufacturer", "CustomNumber",       "TotalStarts",  "TotalWins",
                                               "TotalTop5s",         "SeriesChampionship", "Climb",        "Contracted",
                                               "TheClimb",           "ChampionshipReward", "EmailIndex"};
    return name == keys::exp.name || name == keys::level.name ||
           std::ranges::any_of(endings, [&](std::string_view end) { return name.ends_with(end); }) ||
           std::ranges::any_of(beginnings, [&](std::string_view begin) { return name.starts_with(begin); });
}

// A kill must find these as they were before a step or after it. A purchase whose price is saved without its goods,
// or a round whose points are saved without the round itself, shows as a save that matches neither.
Settings::Values possessions(const Settings& settings) {
    Settings::Values kept = settings.all();
    std::erase_if(kept, [](const auto& entry) { return !isPossession(entry.first); });
    return kept;
}

// The names of the keys in which the two differ.
std::vector<std::string> differences(const Settings::Values& found, const Settings::Values& expected) {
    std::vector<std::string> names;
    for (const auto& [name, value] : found) {
        if (const auto other = expected.find(name); other == expected.end() || other->second != value) {
            names.push_back(name);
        }
    }
    for (const auto& [name, value] : expected) {
        if (!found.contains(name)) names.push_back(name);
    }
    return names;
}

// One sitting, in steps that each make a whole purchase, collect a whole reward, book a whole round, or do none of
// these. The same number and save give the same sitting.
class Visit {
public:
    using AfterStep = std::function<void(const Settings&)>;

    Visit(const fs::path& folder, int number, AfterStep afterStep)
        : game_({.programFolder = buildFolder(),
                 .dataFolder = folder,
                 .seed = static_cast<std::uint64_t>(number),
                 .now = playtest::Options{}.now + number * secondsBetweenVisits}),
          number_(number),
          afterStep_(std::move(afterStep)) {}

    void play() {
        endStep();
        topUp();
        endStep();
        switch (static_cast<Sitting>(number_ % sittings)) {
            case Sitting::Race: return race();
            case Sitting::Shop: return shop();
            case Sitting::Championship: return championship();
            case Sitting::Career: return career();
            case Sitting::Garage: return garage();
            case Sitting::ClassicPrize: return classicPrize();
            case Sitting::Cloud: return cloud();
        }
    }

private:
    Settings& settings() { return game_.settings(); }
    const DriverNames& cars() { return game_.game().services().cars; }
    Random& random() { return game_.pilotRandom(); }

    // Enough to buy anything, a transfer to make, and the car that the seasons are raced in.
    void topUp() {
        settings().set(keys::gears, 1000);
        settings().set(keys::prizeMoney, 1'000'000);
        settings().set(keys::altPaintVouchers, 1);
        settings().set(keys::level, std::max(settings().get(keys::level), 50));
        settings().set(keys::transferTokens, std::max(settings().get(keys::transferTokens), 3));
        settings().set(keys::transfersLeft, std::max(settings().get(keys::transfersLeft), 1));
        settings().set(keys::carUnlocked(seasonCar), 1);
        settings().set(keys::carClass(seasonCar), std::max(settings().get(keys::carClass(seasonCar)), 3));
        settings().set(keys::wreckFreq, 0);
    }

    void endStep() {
        game_.settle();
        afterStep_(game_.settings());
    }

    bool offers(std::string_view target) const {
        return std::ranges::any_of(game_.controls(), [&](const playtest::Control& control) {
            return control.name == target || control.caption == target;
        });
    }

    // Long enough afterwards for a delivery that lags behind its payment to belong to the same step.
    void tap(std::string_view target, std::string_view within = {}) {
        game_.hold(target, within);
        game_.release();
        game_.wait(0.2);
        endStep();
    }

    void open(std::string_view scene) {
        game_.open(scene);
        endStep();
    }

    void dismissAlert() {
        if (offers("CloseAlert")) tap("CloseAlert");
    }

    void shop() {
        open(scenes::store);
        auto picks = game_.controls();
        std::erase_if(picks, [](const playtest::Control& control) { return !control.name.starts_with("Buy"); });
        tap(random().pick(picks).name);
        for (int left = 2; left > 0; --left) {
            open(scenes::store);
            tap(random().pick(bundles));
        }
    }

    // From the race's first step to the results, and on to what follows them.
    void raceToResults() {
        auto* runner = game_.engine().scene().findComponent<RaceRunner>();
        if (!runner) throw playtest::Failure("no race is open");
        runner->state().director.raceEnd = 1;
        settings().set(keys::raceLaps, 1);
        while (drive(game_, playtest::Style::Racer, 100'000).status == RaceStatus::Caution) tap("CautionRestart");
        game_.wait(1);
        endStep();
        tap("showResults");
        game_.wait(1);
        tap("NextButton");
    }

    void race() {
        chooseRace(settings(), cars(), {.circuit = "Bristol", .laps = 1, .wreckFreq = 0});
        open(settings().get(keys::currentCircuit));
        raceToResults();
        if (offers("NextButton")) tap("NextButton");
    }

    // The season under way raced to its end, or a new one, and its reward collected.
    void championship() {
        open(scenes::seriesSelect);
        tap("SeriesMenu0");
        tap("SeriesChild00");
        if (game_.scene() == scenes::garage) {
            tap("Car" + std::to_string(seasonCar.number));
            tap("ChampionshipSelector");
        }
        for (int round = 0; round <= mostRounds && game_.scene() == scenes::championshipHub; ++round) {
            if (offers("EndSeason")) {
                tap("EndSeason");
                if (offers("NextButton")) tap("NextButton");
            } else if (offers("GoRace")) {
                tap("GoRace");
                raceToResults();
            }
        }
    }

    // A driver made, a contract signed, weeks advanced and rounds raced, as the career stands. A contract is
    // sometimes moved on to its last round, so that seasons end too.
    void career() {
        if (!settings().has(keys::climbFirstName)) {
            open(scenes::climbNew);
            game_.type("firstNameInput", "Ida");
            game_.type("lastNameInput", "Brandt");
            tap("newClimb");
        } else {
            Career career(cars());
            const int last = static_cast<int>(career.calendar().size()) - 1;
            if (career.contractedCar() && career.round() < last && random().range(0, 2) == 0) {
                settings().set(keys::climbRound, last);
                endStep();
            }
            open(scenes::climbHub);
        }
        for (int moves = 0; moves < mostCareerMoves && game_.scene() == scenes::climbHub; ++moves) {
            dismissAlert();
            if (Career(cars()).nextStep() == Career::Step::NeedContract && offers("Email0")) {
                tap("Email0");
                tap(offers("emailPopupDecisionYes") ? "emailPopupDecisionYes" : "hideEmailPopup");
                continue;
            }
            tap("advanceTime");
            if (offers("GoRace")) {
                tap("GoRace");
                raceToResults();
            }
        }
    }

    // Parts spent as the garage opens, a transfer made or refused, a paint worn, and sometimes the transfers undone.
    void garage() {
        const std::vector<CarId> all = cars().getCars(garageCarset);
        const CarId spender = random().pick(all);
        const CarId owned = random().pick(all);
        settings().set(keys::carGears(spender), settings().get(keys::carGears(spender)) + random().range(5, 80));
        settings().set(keys::carUnlocked(owned), 1);
        settings().set(keys::carClass(owned), std::max(settings().get(keys::carClass(owned)), cars().getRarity(owned)));
        const std::vector<int> alts = altPaintsOf(cars(), owned);
        const int alt = alts.empty() ? 0 : random().pick(alts);
        if (alt > 0) settings().set(keys::altUnlocked(owned, alt), 1);
        endStep();

        open(scenes::garage);
        dismissAlert();
        const std::string tile = "Car" + std::to_string(owned.number);
        if (!offers(tile)) return;
        tap(tile);
        const TransferKind kind = random().pick(transferKinds);
        const std::string word(transferWord(kind));
        tap(word);
        const std::vector<std::string> options = transferOptions(cars(), kind);
        if (!options.empty()) tap("set" + word + "Option", "Option" + random().pick(options));
        tap("confirmTransfer");
        dismissAlert();
        if (offers("hideGarageTransferPanels")) tap("hideGarageTransferPanels");
        if (alt > 0 && offers("showGarageChangePaintPanel")) {
            tap("showGarageChangePaintPanel");
            // The paint that is worn already has no button.
            if (carLook(cars(), owned).alt != alt) tap("setAltPaint", "Paint" + std::to_string(alt));
        }
        if (random().range(0, 3) == 0 && offers("resetAllTransfers")) tap("resetAllTransfers");
    }

    void classicPrize() {
        settings().set(keys::prizeType, random().pick(classicPrizeTypes));
        settings().set(keys::eventPrizeset, "PartTimers");
        endStep();
        open(scenes::classicPrize);
        if (offers("Continue")) tap("Continue");
    }

    // Parts lost on this device come back from the cloud. A game starts signed out, so the garage is opened once
    // before signing in: what it spends as it opens is then a step apart from the merge.
    void cloud() {
        const CarId car = random().pick(cars().getCars(garageCarset));
        settings().set(keys::carUnlocked(car), 1);
        settings().set(keys::carClass(car), topClass);
        settings().set(keys::carGears(car), std::max(settings().get(keys::carGears(car)), 10));
        endStep();
        open(scenes::garage);
        const bool registered = settings().has(keys::playerEmail);
        open(registered ? scenes::login : scenes::registration);
        if (!registered) {
            game_.type("usernameInput", fmt::format("ida{}", number_));
            game_.type("emailInput", fmt::format("ida{}@example.org", number_));
        }
        game_.type("passwordInput", "correct horse");
        tap(registered ? "LoginButton" : "RegisterButton");
        if (!settings().has(keys::playerUsername)) return;
        // The cloud gets what is here now, as the garage opens.
        open(scenes::garage);
        settings().set(keys::carGears(car), 0);
        endStep();
        tap("syncWithCloud");
        dismissAlert();
    }

    Driver game_;
    int number_;
    AfterStep afterStep_;
};

struct Step {
    Settings::Values possessions;  // after it
    Clock::duration took;
};

// Plays the visit undisturbed, on a copy of the save.
std::vector<Step> rehearse(const fs::path& folder, int number) {
    const TempFolder copy;
    fs::copy(folder, copy.path(), fs::copy_options::recursive);
    std::vector<Step> steps;
    auto began = Clock::now();
    Visit(copy.path(), number, [&](const Settings& settings) {
        steps.push_back({possessions(settings), Clock::now() - began});
        began = Clock::now();
    }).play();
    return steps;
}

// A write is over so soon that a kill timed by the clock would hardly ever meet one.
void awaitWrite(const fs::path& folder, Clock::duration limit) {
    const auto stamp = [log = folder / "save.db-wal"] {
        std::error_code missing;
        return std::pair(file_size(log, missing), last_write_time(log, missing));
    };
    const auto before = stamp();
    for (const auto end = Clock::now() + limit; stamp() == before && Clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
}

// Plays it in another process, which is killed after `steps` steps and then `wait`. Answers how many it had ended.
int playAndKill(const fs::path& folder, int number, int steps, const std::function<void()>& wait) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no process");
    if (child == 0) {
        [&]() noexcept {
            Visit visit(folder, number, [&](const Settings&) {
                if (write(ends[1], ".", 1) != 1) _exit(1);
            });
            visit.play();
            raise(SIGKILL);
        }();
    }
    close(ends[1]);

    int ended = 0;
    char mark = 0;
    while (ended < steps && read(ends[0], &mark, 1) == 1) ++ended;
    wait();
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself: " << status;
    while (read(ends[0], &mark, 1) == 1) ++ended;
    close(ends[0]);
    return ended;
}

// Those after the top-up in which something is bought, won or booked. A sitting may end where it began, as when
// what the cloud gives back is what was lost.
std::vector<int> stepsThatChange(const std::vector<Step>& steps) {
    constexpr int firstAfterTopUp = 2;
    std::vector<int> changing;
    for (int step = firstAfterTopUp; step < std::ssize(steps); ++step) {
        if (steps[step].possessions != steps[step - 1].possessions) changing.push_back(step);
    }
    return changing;
}

// Mostly one in which something is bought or won, the starting of the game included.
int chooseStep(const std::vector<Step>& steps, Random& random) {
    std::vector<int> choices{random.range(0, std::ssize(steps))};
    for (const int step : stepsThatChange(steps)) choices.insert(choices.end(), 2, step);
    return random.pick(choices);
}

// CORVANE_SOAK_KILLS makes it long, and CORVANE_SOAK_SEED another. Each visit plays on from what the last kill left.
TEST(Kills, LeaveASaveThatOpensWithEveryPurchaseAndRewardWholeOrNotBegun) {
    const int kills = fromEnvironment("CORVANE_SOAK_KILLS", sittings);
    Random random(fromEnvironment("CORVANE_SOAK_SEED", 1));
    const int firstVisit = random.range(1, 10'000);
    const TempFolder folder;
    Settings::Values before;

    for (int number = firstVisit; number < firstVisit + kills; ++number) {
        const std::vector<Step> steps = rehearse(folder.path(), number);
        const int last = static_cast<int>(steps.size()) - 1;
        ASSERT_THAT(stepsThatChange(steps), testing::Not(testing::IsEmpty()))
            << "nothing was bought or won in visit " << number;

        const int aim = chooseStep(steps, random);
        const int ended = playAndKill(folder.path(), number, aim, [&] {
            if (random.range(0, 2) == 0) return awaitWrite(folder.path(), 3 * steps[aim].took);
            std::this_thread::sleep_for(steps[aim].took * random.range(0, 100) / 100);
        });

        const std::string_view sitting = sittingNames[number % sittings];
        SCOPED_TRACE(fmt::format("visit {} ({}), killed after {} of {} steps", number, sitting, ended, steps.size()));
        // On a copy, so that the game itself is the one to find the files as the kill left them.
        const TempFolder copy;
        fs::copy(folder.path(), copy.path(), fs::copy_options::recursive);
        SaveFile save(copy.path());
        ASSERT_FALSE(save.takeTrouble());
        const Settings::Values found = possessions(save.settings());
        const Settings::Values& notBegun = ended == 0 ? before : steps[ended - 1].possessions;
        const Settings::Values& whole = steps[std::min(ended, last)].possessions;
        ASSERT_TRUE(found == notBegun || found == whole)
            << "half made: " << fmt::format("{}", fmt::join(differences(found, notBegun), ", ")) << " against before, "
            << fmt::format("{}", fmt::join(differences(found, whole), ", ")) << " against after";
        logLine("Soak: kill {} in a {} left step {} {}", number - firstVisit + 1, sitting, ended,
                found == notBegun ? "not begun" : "whole");
        before = found;
    }
}

}  // namespace
}  // namespace corvane::test
