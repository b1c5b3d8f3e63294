/*
 * Answers which events and chapters can be raced now, by joining the constant event table with
 * what the settings hold. Nothing about the special event or the live moment is cached: `isListed`
 * and `readLiveMoment` read the settings on each call. `findOffered` builds on both lookups, and
 * `offersSetUpRace` uses it to check a race that was set up earlier.
 */
#include "rules/event_data.h"

#include <algorithm>

#include "catalogue/driver_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "rules/challenge_criteria.h"
#include "rules/prize_pools.h"
#include "rules/race_type.h"
#include "rules/series_index.h"
#include "rules/title_values.h"
#include "rules/track_data.h"
#include "save/keys/online.h"
#include "save/keys/race_setup.h"
#include "save/settings.h"

namespace corvane {
namespace {

constexpr std::string_view liveLine = "Live!";

const WeeklyEvent* findBuiltInEvent(int event) {
    const auto all = EventData::builtInEvents();
    const auto found = std::ranges::find(all, event, &WeeklyEvent::number);
    return found == all.end() ? nullptr : &*found;
}

}  // namespace

// The circuit's laps are scaled by the AI level first; `raceLaps` is passed on as the chapter's
// own choice, with 0 for none.
int eventLastLap(int trackId, int aiLevel, int raceLaps) {
    return lastLapOf(lapsToRace(TrackData::getTrackLaps(trackId), lapMultipleAt(aiLevel)), raceLaps);
}

int Chapter::lastLap() const {
    return eventLastLap(parseInt(trackList).value_or(0), aiLevel, raceLaps);
}

bool WeeklyEvent::isLiveIn(int gameWeek) const {
    const std::string week = std::to_string(gameWeek);
    // The search runs from the entry into the week: in week 12 the entries "1", "2" and "12" all
    // match, but in week 1 the entry "12" does not.
    return std::ranges::any_of(split(weeks, ','),
                               [&week](std::string_view entry) { return week.find(entry) != std::string::npos; });
}

std::string WeeklyEvent::weekLine(int gameWeek) const {
    return isLiveIn(gameWeek) ? std::string(liveLine) : std::string("Week ").append(weeks);
}

bool WeeklyEvent::isCoveredIn(int gameWeek) const {
    // The search here runs the other way from `isLiveIn`. In week 1, "Week 4,8,12" is not live,
    // yet the 1 in 12 keeps it uncovered; in week 3 it is covered.
    const std::string line = weekLine(gameWeek);
    return line.find(std::to_string(gameWeek)) == std::string::npos && line.find(liveLine) == std::string::npos;
}

std::vector<WeeklyEvent> EventData::loadEvents() {
    if (settings_.get(keys::momentName).empty()) logLine("No Live Moment Currently");

    std::vector<WeeklyEvent> listed;
    for (const WeeklyEvent& event : builtInEvents()) {
        if (isListed(event)) listed.push_back(event);
    }
    return listed;
}

const WeeklyEvent* EventData::findEvent(int event) {
    const WeeklyEvent* found = findBuiltInEvent(event);
    return found && isListed(*found) ? found : nullptr;
}

std::vector<Chapter> EventData::chapters(int event) {
    // This skips the listing check, so the special event's chapters are found even while it is
    // off. `findOffered` adds that check.
    const WeeklyEvent* found = findBuiltInEvent(event);
    if (!found) return {};

    std::vector<Chapter> all(found->builtInChapters.begin(), found->builtInChapters.end());
    if (event != SeriesIndex::liveMoment().menu) return all;
    // Appending keeps the rising order only while the live moment's number is above those of the
    // built-in chapters.
    if (std::optional<Chapter> moment = readLiveMoment()) all.push_back(*moment);
    return all;
}

bool EventData::hasLiveMoment() {
    return findChapter(SeriesIndex::liveMoment().menu, SeriesIndex::liveMoment().subseries).has_value();
}

std::optional<Chapter> EventData::findChapter(int event, int chapter) {
    const std::vector<Chapter> all = chapters(event);
    const auto found = std::ranges::find(all, chapter, &Chapter::number);
    return found == all.end() ? std::nullopt : std::optional(*found);
}

std::optional<Chapter> EventData::findOffered(int event, int chapter, std::string_view title) {
    std::optional<Chapter> found = findEvent(event) ? findChapter(event, chapter) : std::nullopt;
    return found && found->title == title ? found : std::nullopt;
}

bool EventData::offersSetUpRace() {
    const std::string moment = settings_.get(keys::raceMoment);
    // The key's presence counts, not its text: a stored moment without goals blocks the race
    // whatever its type.
    if (settings_.has(keys::raceMoment) && momentGoals(moment, settings_).empty()) return false;
    const std::optional<SeriesIndex> series = SeriesIndex::current(settings_);
    if (readRaceType(settings_) != RaceType::Event || !series || series->kind != SeriesIndex::Kind::Event) return true;
    return findOffered(series->menu, series->subseries, settings_.get(keys::currentSeriesName)).has_value();
}

std::vector<CarId> EventData::ListRewards(const DriverNames& cars, std::string_view category) {
    return prizePool(cars, category, PoolUse::EventPreview);
}

bool EventData::isListed(const WeeklyEvent& event) const {
    return event.number != specialEventNumber || settings_.get(keys::specialEvent) == specialEventCode;
}

std::optional<Chapter> EventData::readLiveMoment() {
    if (settings_.get(keys::momentName).empty()) return std::nullopt;
    // The stored moment is judged before its parts are parsed, and any failure drops the whole
    // chapter rather than filling in defaults.
    if (liveMomentFault(cars_, storedMoment(settings_))) return std::nullopt;
    const auto aiLevel = readAILevel(settings_.get(keys::momentAILevel));
    const auto lap = readStartingLap(settings_.get(keys::momentLap));
    if (!aiLevel || !lap) return std::nullopt;

    return Chapter{.number = SeriesIndex::liveMoment().subseries,
                   .title = keep(settings_.get(keys::momentName)),
                   .picture = keep(settings_.get(keys::momentImage)),
                   .description = keep(settings_.get(keys::momentDescription)),
                   .aiLevel = *aiLevel,
                   .minClass = 1,
                   .trackList = keep(settings_.get(keys::momentTrack)),
                   .prize = "1Star",
                   .fieldCarset = keep(settings_.get(keys::momentSeries)),
                   .playerCar = keep(settings_.get(keys::momentCar)),
                   .startingLap = *lap,
                   .modifier = "delicate",
                   .moment = liveMomentKey};
}

// A screen may still hold the chapter of an earlier moment, so no text is ever dropped.
std::string_view EventData::keep(std::string text) {
    // A std::set never moves its elements, so earlier views survive later inserts, and a text
    // already kept is reused.
    return *keptTexts_.insert(std::move(text)).first;
}

}  // namespace corvane
