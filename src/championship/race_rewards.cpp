/*
 * Works out what a race or a finished season pays and adds it to the player's money and Gears.
 * payRewards builds one Payout, which copies the race's settings as it is made; pay then closes
 * the season if one is due, pays by race type and erases the settings that described the race. The
 * race is paid as one round, and a season as rounds_ of them, so closeSeason has to run before the
 * amounts are reckoned.
 */
#include "championship/race_rewards.h"

#include "championship/season.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "rules/prize_pools.h"
#include "rules/race_type.h"
#include "rules/scoring.h"
#include "rules/series_data.h"
#include "save/keys/player.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/keys/season.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr int eventWinMoney = 1000;

constexpr int fewestWinnerGears = 3;
constexpr int mostWinnerGears = 7;
constexpr int placesPerGear = 4;
constexpr int fullField = 40;
constexpr int smallestField = 24;
constexpr int longSeason = 8;  // rounds, from which a season always pays some Gears

constexpr int prizeDrawSides = 8;
constexpr int placesSureOfPrize = 4;
constexpr int aiLevelsPerPart = 5;

// Far beyond any calendar, and near enough for the arithmetic.
constexpr int mostRounds = 10000;

// For amounts from 0 up and a positive divisor: 10 / 5 gives 2, and 11 / 5 gives 3.
constexpr int divideRoundingUp(int amount, int divisor) {
    return (amount + divisor - 1) / divisor;
}

class Payout {
public:
    Payout(Settings& settings, const DriverNames& cars, Random& random)
        : settings_(settings),
          cars_(cars),
          random_(random),
          type_(readRaceType(settings)),
          place_(std::clamp(settings.get(keys::playerFinishPosition), 0, carNumberCount - 1)),
          aiLevel_(SeriesData::offlineAILevel(settings.get(keys::currentSeries), settings.get(keys::currentSubseries))),
          category_(settings.get(keys::seriesPrize)),
          setPrize_(settings.get(keys::seriesPrizeAmt)),
          entries_(settings.get(keys::raceEntries)) {}

    Rewards pay() {
        logLine("Looping through reward options.. Type: {}", category_);
        pool_ = prizePool(cars_, category_, PoolUse::Payout);
        paid_.place = place_;
        // This sets rounds_ and entries_, which the payments below multiply and scale by.
        if (settings_.get(keys::championshipReward) == 1) closeSeason();
        switch (type_) {
            case RaceType::Single: paySingleRace(); break;
            case RaceType::Championship: payChampionship(); break;
            case RaceType::Event: payEvent(); break;
        }
        settings_.add(keys::prizeMoney, paid_.money);
        settings_.add(keys::gears, paid_.gears);
        // Erased last, because payEvent still reads momentComplete. The race type and prize
        // category were copied when the Payout was made.
        settings_.erase(keys::seriesPrize, keys::raceType, keys::momentComplete);
        return paid_;
    }

private:
    void closeSeason() {
        paid_.forSeason = true;
        // The mark is cleared even when no season is found; the payment then counts as one for a
        // season but covers a single round.
        settings_.set(keys::championshipReward, 0);
        std::optional<Season> season = Season::current(settings_);
        if (!season) return;
        // The cap keeps the products within int: 10000 rounds at eventWinMoney come to 10 million.
        rounds_ = std::min(season->length(), mostRounds);
        logLine("Multiplier Set as {}", rounds_);
        // The last race's entries are gone once the player has been to the main menu.
        entries_ = season->fieldSize(cars_);
        season->close();
    }

    void paySingleRace() {
        paid_.money = PrizeMoney::getPrizeMoney(place_) * rounds_;
        const int gears = raceGears();
        paid_.gears = gears * rounds_;

        // Without a Gear there is no prize. With one, the first four places are sure of it, and
        // the others need a draw no higher than their Gears.
        const bool winsPrize = gears >= 1 && (random_.range(0, prizeDrawSides) <= gears || place_ < placesSureOfPrize);
        if (!winsPrize) return;
        // With nothing in the pool to draw, the race's Gears are paid once more in place of the
        // parts.
        if (pool_.empty()) paid_.gears += gears;
        drawParts(rounds_);
    }

    void payChampionship() {
        paid_.money = PrizeMoney::getPrizeMoney(place_) * rounds_;
        // A shorter season can pay no Gears at all, when raceGears comes to 0.
        paid_.gears = rounds_ >= longSeason ? longSeasonGears() : raceGears() * rounds_;

        const int partsPerTwoRounds = divideRoundingUp(aiLevel_, aiLevelsPerPart);
        const int placePair = divideRoundingUp(place_ + 1, 2);
        logLine("Reward Multi: {}, Max Reward: {}, CeilFinish Pos/2: {}", rounds_ / 2, partsPerTwoRounds, placePair);
        // Places share a divisor in pairs: first and second divide by 1, third and fourth by 2. At
        // AI level 12 over 7 rounds, third place gets 3 * 4 / 2 = 6 parts and the winner 12.
        const int parts = partsPerTwoRounds * divideRoundingUp(rounds_, 2) / placePair;
        if (parts < 1) return;
        logLine("New reward multiplier: {}", parts);
        drawParts(parts);
    }

    void payEvent() {
        paid_.money = place_ == 0 ? eventWinMoney * rounds_ : 0;
        logLine("Checking Event Rewards");
        // Money needs a win, but a completed moment earns the prize from any place.
        if (place_ != 0 && settings_.get(keys::momentComplete) != 1) return;
        if (category_ == altPaintPrize) {
            unlockAltPaint();
        } else {
            logLine("Assign Event Prize");
            drawParts(1);
        }
    }

    // AI levels up to 5 give 3 Gears, level 9 gives 5, and 15 or more gives 7.
    int winnerGears() const { return std::clamp(aiLevel_ / 3 + 2, fewestWinnerGears, mostWinnerGears); }

    int scaledToField(int gears) const {
        // Entries of 0 mean that the size is unknown, and a full field is assumed. With 24 cars 5
        // Gears shrink to 5 * 24 / 40 = 3, the fraction being dropped.
        const int field = entries_ == 0 ? fullField : std::clamp(entries_, smallestField, carNumberCount);
        return std::max(gears, 0) * field / fullField;
    }

    int raceGears() const {
        // The first four places lose nothing, and every four places after that cost one Gear
        // before scaling. At AI level 9 place 9 keeps 5 - 2 = 3, which a field of 30 cuts to 2.
        const int gears = scaledToField(winnerGears() - place_ / placesPerGear);
        logLine("{}", gears < 1 ? "No Gears" : "You've got Gears");
        return gears;
    }

    // Counts places from 1 when it takes Gears away, so fourth place already loses one. At AI
    // level 9 in a full field it earns 4 a race, or 40 over 10 rounds. A driver too far back to
    // earn any still gets half the rounds, here 5.
    int longSeasonGears() const {
        const int lost = (place_ + 1) / placesPerGear;
        const int perRace = scaledToField(winnerGears() - lost);
        const int least = divideRoundingUp(rounds_, 2);
        logLine("Gears Per Race: {}, Max Gears Per Race: {}, Championship Finish Pos: {}, Scaler (Pos/4)Floored: {}",
                winnerGears() - lost, winnerGears(), place_, lost);
        logLine("Field Scaled Gears Per Race: {}", perRace);
        logLine("Minimum Championship Reward Gears: {}, Season Length Multiplier: {}", least, rounds_);
        const int total = std::max(least, perRace * rounds_);
        logLine("Total Rewarded Gears{}: {}", perRace < 1 ? " (Minimum)" : "", total);
        return total;
    }

    // A set number of parts goes before the number earned.
    void drawParts(int earned) {
        if (pool_.empty()) return;
        const int setParts = parseInt(setPrize_).value_or(0);
        // Only a set number above 1 takes over; 1, or text that is no number, leaves the earned
        // count. The pool was checked first because a pick needs something to pick from.
        paid_.prize = awardParts(cars_, random_.pick(pool_), setParts > 1 ? setParts : earned);
    }

    void unlockAltPaint() {
        logLine("Unlocking Alt Paint: {}", setPrize_);
        const std::optional<PaintId> paint = parseAltPaintId(setPrize_);
        // A prize that does not parse unlocks nothing, but the money for the win is still paid.
        if (!paint) return;
        logLine("Extracted Alt: {} -> {} -> {}", paint->car.carset, paint->car.number, paint->alt);
        paid_.prize = awardAltPaint(cars_, *paint);
    }

    Settings& settings_;
    const DriverNames& cars_;
    Random& random_;
    const RaceType type_;
    const int place_;
    const int aiLevel_;
    const std::string category_;
    const std::string setPrize_;
    std::vector<CarId> pool_;
    int rounds_ = 1;  // that are being paid for
    int entries_;     // of the race, or of each round of the season
    Rewards paid_;
};

}  // namespace

Rewards payRewards(Settings& settings, const DriverNames& cars, Random& random) {
    return Payout(settings, cars, random).pay();
}

}  // namespace corvane
