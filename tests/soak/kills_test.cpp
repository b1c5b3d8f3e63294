#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "monkey.h"
#include "save/keys/player.h"
#include "save/keys/race_setup.h"
#include "save/save_file.h"
#include "support/racing.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using playtest::Driver;

constexpr int visitsPerRace = 4;
constexpr std::int64_t secondsBetweenVisits = 90'000;
constexpr std::string_view bundles[] = {"DailyJunkSpares",      "MysteryGarage", "GuaranteedAlt",
                                        "GuaranteedAltVoucher", "Cash4Gears",    "SponsorshipDeal"};

// All that is paid with, bought or won.
Settings::Values possessions(const Settings& settings) {
    constexpr std::string_view endings[] = {"Gears", "PrizeMoney", "Vouchers", "Unlocked", "Class", "DailyGarage"};
    Settings::Values kept = settings.all();
    std::erase_if(kept, [&](const auto& entry) {
        return std::ranges::none_of(endings, [&](std::string_view ending) { return entry.first.ends_with(ending); });
    });
    return kept;
}

// One sitting, in steps that each make a whole purchase, collect a whole reward, or do neither.
// The same number and save give the same sitting.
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
        game_.settings().set(keys::gears, 1000);
        game_.settings().set(keys::prizeMoney, 1'000'000);
        game_.settings().set(keys::altPaintVouchers, 1);
        endStep();
        if (number_ % visitsPerRace == 0) {
            race();
        } else {
            shop();
        }
    }

private:
    void endStep() {
        game_.settle();
        afterStep_(game_.settings());
    }

    // Long enough afterwards for a delivery that lags behind its payment to belong to the same step.
    void tap(std::string_view target) {
        game_.hold(target);
        game_.release();
        game_.wait(0.2);
        endStep();
    }

    void openStore() {
        game_.open(scenes::store);
        endStep();
    }

    void shop() {
        Random& random = game_.pilotRandom();
        openStore();
        auto picks = game_.controls();
        std::erase_if(picks, [](const playtest::Control& control) { return !control.name.starts_with("Buy"); });
        tap(random.pick(picks).name);
        for (int left = 2; left > 0; --left) {
            openStore();
            tap(random.pick(bundles));
        }
    }

    void race() {
        chooseRace(game_.settings(), game_.game().services().cars, {.circuit = "Bristol", .laps = 1, .wreckFreq = 0});
        game_.open(game_.settings().get(keys::currentCircuit));
        while (drive(game_, playtest::Style::Racer, 100'000).status == RaceStatus::Caution) tap("CautionRestart");
        game_.wait(1);
        endStep();
        tap("showResults");
        game_.wait(1);
        tap("NextButton");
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

// Mostly one in which something is bought or won, the starting of the game included.
int chooseStep(const std::vector<Step>& steps, Random& random) {
    constexpr int firstAfterTopUp = 2;
    std::vector<int> choices{random.range(0, std::ssize(steps))};
    for (int step = firstAfterTopUp; step < std::ssize(steps); ++step) {
        if (steps[step].possessions != steps[step - 1].possessions) choices.insert(choices.end(), 2, step);
    }
    return random.pick(choices);
}

// CORVANE_SOAK_KILLS makes it long, and CORVANE_SOAK_SEED another. Each visit plays on from what the last kill left.
TEST(Kills, LeaveASaveThatOpensWithEveryPurchaseAndRewardWholeOrNotBegun) {
    const int kills = fromEnvironment("CORVANE_SOAK_KILLS", visitsPerRace);
    Random random(fromEnvironment("CORVANE_SOAK_SEED", 1));
    const int firstVisit = random.range(1, 10'000);
    const TempFolder folder;
    Settings::Values before;

    for (int number = firstVisit; number < firstVisit + kills; ++number) {
        const std::vector<Step> steps = rehearse(folder.path(), number);
        const int last = static_cast<int>(steps.size()) - 1;
        ASSERT_NE(steps[last].possessions, steps[1].possessions) << "nothing was bought or won in visit " << number;

        const int aim = chooseStep(steps, random);
        const int ended = playAndKill(folder.path(), number, aim, [&] {
            if (random.range(0, 2) == 0) return awaitWrite(folder.path(), 3 * steps[aim].took);
            std::this_thread::sleep_for(steps[aim].took * random.range(0, 100) / 100);
        });

        SCOPED_TRACE(fmt::format("visit {}, killed after {} steps", number, ended));
        // On a copy, so that the game itself is the one to find the files as the kill left them.
        const TempFolder copy;
        fs::copy(folder.path(), copy.path(), fs::copy_options::recursive);
        SaveFile save(copy.path());
        ASSERT_FALSE(save.takeTrouble());
        const Settings::Values found = possessions(save.settings());
        const bool notBegun = found == (ended == 0 ? before : steps[ended - 1].possessions);
        ASSERT_TRUE(notBegun || found == steps[std::min(ended, last)].possessions);
        logLine("Soak: kill {} left its step {}", number - firstVisit + 1, notBegun ? "not begun" : "whole");
        before = found;
    }
}

}  // namespace
}  // namespace corvane::test
