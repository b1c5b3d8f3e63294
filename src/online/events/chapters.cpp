/*
 * Answers how far the player has come in an event's chapters, and turns a chosen chapter into the
 * race settings. Progress is not kept separately: a chapter is won when its stored best finish is
 * 1, and both the done and the locked state follow from that. The paint functions read the same
 * prize fields that the set-up stores for the race.
 */
#include "online/events/chapters.h"

#include "catalogue/car_class.h"
#include "engine/core/log.h"
#include "rules/prize_pools.h"
#include "rules/race_hand_over.h"
#include "rules/race_type.h"
#include "rules/series_index.h"
#include "save/keys/car.h"
#include "save/keys/race.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr int eventFuel = 5;

bool isWon(const Settings& settings, int event, int chapter) {
    // An event's one race is stored as track 1.
    return settings.get(keys::bestFinishPosition(SeriesIndex::event(event, chapter).text(), "1")) == 1;
}

}  // namespace

// A chapter of a Replay event is never done, however often it is won, so its set-up does not mark
// the race as a replay.
bool isChapterDone(const Settings& settings, const WeeklyEvent& event, const Chapter& chapter) {
    return event.type != EventType::Replay && isWon(settings, event.number, chapter.number);
}

// Chapters count from 0, and the first is open from the start. Chapter 2 opens when chapter 1 has
// a best finish of 1; a second place leaves it locked.
bool isChapterLocked(const Settings& settings, const WeeklyEvent& event, const Chapter& chapter) {
    return event.type == EventType::Progression && chapter.number > 0 &&
           !isWon(settings, event.number, chapter.number - 1);
}

std::optional<PaintId> prizePaint(const Chapter& chapter) {
    return chapter.prize == altPaintPrize ? parseLiveryName(chapter.setPrize) : std::nullopt;
}

// Does not look at whether the chapter is won, so the caller must check that first. The unlock is
// stored before the paint is answered, so a second call answers nothing.
std::optional<PaintId> checkRewardCollected(Settings& settings, const Chapter& chapter) {
    auto paint = prizePaint(chapter);
    if (!paint || settings.get(keys::altUnlocked(paint->car, paint->alt)) == 1) return std::nullopt;
    settings.set(keys::altUnlocked(paint->car, paint->alt), 1);
    return paint;
}

std::string getEntryReqs(const Chapter& chapter) {
    const std::string requirement = chapter.entryRules().requirement();
    return fmt::format("Driver Class: {}+ \n{}", classAbbr(chapter.minClass),
                       requirement.empty() ? "No Entry Requirements" : requirement);
}

void setUpChapter(Settings& settings, const WeeklyEvent& event, const Chapter& chapter) {
    // Has to come first: the optional values below are written just when the chapter has them, so
    // an earlier race's would otherwise stay in force.
    clearRaceSetup(settings);
    if (isChapterDone(settings, event, chapter)) settings.set(keys::eventReplay, 1);

    settings.set(keys::seriesTrackList, chapter.trackList);
    SeriesIndex::event(event.number, chapter.number).makeCurrent(settings);
    settings.set(keys::currentSeriesName, chapter.title);
    // These are the rules that getEntryReqs puts into words, so what the player reads and what is
    // stored agree.
    chapter.entryRules().store(settings);
    settings.set(keys::exactSeries, chapter.exactSeries);
    settings.set(keys::aiDifficulty, chapter.aiLevel);
    settings.set(keys::seriesFuel, eventFuel);
    settings.set(keys::seriesPrize, chapter.prize);
    settings.set(keys::seriesPrizeAmt, chapter.setPrize);
    settings.set(keys::activePath, "EventRace");
    storeRaceType(settings, RaceType::Event);

    const std::pair<TextKey, std::string_view> fixtures[] = {
        {keys::fixedSeries, chapter.fieldCarset}, {keys::customCar, chapter.playerCar},
        {keys::customField, chapter.customField}, {keys::customFieldOrder, chapter.gridOrder},
        {keys::raceModifier, chapter.modifier},   {keys::raceMoment, chapter.moment}};
    // An empty text means that the chapter does not fix this, and its key is left unset instead of
    // being stored as empty.
    for (const auto& [key, value] : fixtures) {
        if (!value.empty()) settings.set(key, value);
    }
    // For the starting lap and the race laps, 0 stands for not given.
    if (chapter.startingLap != 0) settings.set(keys::startingLap, chapter.startingLap);
    if (chapter.raceLaps != 0) {
        settings.set(keys::customRaceLaps, chapter.raceLaps);
        logLine("Event Race Laps set: {}", chapter.raceLaps);
    }
    if (chapter.noCautions) settings.set(keys::raceCautions, 0);
}

}  // namespace corvane
