#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/entry_rules.h"
#include "rules/race_laps.h"
#include "save/car_id.h"

namespace corvane {

inline constexpr int specialEventNumber = 9;
// What the backend publishes to list the special event.
inline constexpr std::string_view specialEventCode = "cup24Final4";
inline constexpr int maxAILevel = 15;
// The moment key of the live moment's chapter, whose criteria are published.
inline constexpr std::string_view liveMomentKey = "LiveMoment";

// The lap that an event race ends on, as the race start sets it up and the race counts it: an event race runs its
// circuit's laps at its AI level, unless it gives `raceLaps` of its own.
int eventLastLap(int trackId, int aiLevel, int raceLaps = 0);

// One race of an event. An empty text or a 0 leaves that part of the race as it usually is.
struct Chapter {
    int number = 0;  // within its event
    std::string_view title;
    std::string_view picture;
    std::string_view description;

    int aiLevel = 0;
    int minClass = 0;
    Restriction restriction;
    std::string_view exactSeries;  // the carset that the player's car must be from
    std::string_view trackList;    // one circuit id
    std::string_view prize;        // see prize_pools.h
    std::string_view setPrize;     // the alt paint of an altPaintPrize, else a number of car parts

    std::string_view fieldCarset;
    std::string_view playerCar;    // a livery name
    std::string_view customField;  // names a fixed field that the race knows
    int raceLaps = 0;
    int startingLap = 0;
    std::string_view modifier;
    std::string_view moment;  // names the criteria of a challenge
    bool noCautions = false;
    // From the front, two to a row: a car number, "player", or "x" for an empty slot.
    std::string_view gridOrder;

    EntryRules entryRules() const { return {minClass, restriction}; }
    int lastLap() const;
};

enum class EventType {
    Progression,  // winning a chapter opens the next
    Replay,       // all chapters are open, and pay every time
};

struct WeeklyEvent {
    int number = 0;
    std::string_view name;
    EventType type = EventType::Replay;
    std::string_view weeks;  // the game weeks that it is listed for: "4,8,12"
    std::string_view picture;
    std::string_view description;
    std::span<const Chapter> builtInChapters;  // EventData::chapters adds the live moment

    // Live when one of its weeks is found in the digits of the game week, as 1 is in 12 and in 13.
    bool isLiveIn(int gameWeek) const;
    // "Live!", else "Week " and its weeks as written.
    std::string weekLine(int gameWeek) const;
    // Covered, and listed after the others, unless its week line shows "Live!" or the game week's digits: in week 2
    // the line "Week 4,8,12" does.
    bool isCoveredIn(int gameWeek) const;
};

// The weekly events. Game owns this, and every text it answers stays valid for as long.
//
// The special event and the live moment are published by the backend, so each lookup takes up what is stored now: one
// that is withdrawn is gone at once, as it is from a game started afresh. A race under way in it goes by what it was
// set up with.
class EventData {
public:
    // Both must outlive this.
    EventData(const Settings& settings, const DriverNames& cars) : settings_(settings), cars_(cars) {}
    EventData(const EventData&) = delete;
    EventData& operator=(const EventData&) = delete;

    // By rising number, the special event included whether or not it is on.
    static std::span<const WeeklyEvent> builtInEvents();

    // The events to list, by rising number.
    std::vector<WeeklyEvent> loadEvents();
    // Null unless the event is listed.
    const WeeklyEvent* findEvent(int event);

    // By rising number. A live moment that cannot be raced, as liveMomentFault judges it, is left out.
    std::vector<Chapter> chapters(int event);
    std::optional<Chapter> findChapter(int event, int chapter);
    // Whether a live moment is stored now that its chapter lists.
    bool hasLiveMoment();
    // The chapter as it is listed now, if its event is listed and it still has that title: a moment published in place
    // of another is another race.
    std::optional<Chapter> findOffered(int event, int chapter, std::string_view title);
    // Whether the race set up in the settings may start now: a challenge needs a goal to meet, and an event's race its
    // chapter offered under the title that it was set up with. Any other race may.
    bool offersSetUpRace();

    // The cars to show as the possible rewards of a prize category.
    static std::vector<CarId> ListRewards(const DriverNames& cars, std::string_view category);

private:
    bool isListed(const WeeklyEvent& event) const;
    std::optional<Chapter> readLiveMoment();
    std::string_view keep(std::string text);

    const Settings& settings_;
    const DriverNames& cars_;
    std::set<std::string, std::less<>> keptTexts_;
};

}  // namespace corvane
