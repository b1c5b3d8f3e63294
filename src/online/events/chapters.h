#pragma once

#include <optional>
#include <string>

#include "catalogue/car_names.h"
#include "rules/event_data.h"

// The player's way through the chapters of an event.
namespace corvane {

// Won, in an event that pays only once.
bool isChapterDone(const Settings& settings, const WeeklyEvent& event, const Chapter& chapter);
// Until the chapter before it is won, in an event that is played in order.
bool isChapterLocked(const Settings& settings, const WeeklyEvent& event, const Chapter& chapter);

// The alt paint that the chapter pays, if it pays one.
std::optional<PaintId> prizePaint(const Chapter& chapter);
// Unlocks a done chapter's paint, and answers it, if the player left before it was handed over.
std::optional<PaintId> checkRewardCollected(Settings& settings, const Chapter& chapter);

// "Driver Class: C+ \nExact Car: #48".
std::string getEntryReqs(const Chapter& chapter);

// Sets the chapter's race up, with nothing left of an earlier one. The garage comes next.
void setUpChapter(Settings& settings, const WeeklyEvent& event, const Chapter& chapter);

}  // namespace corvane
