#include "rules/title_values.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "catalogue/store_pick.h"
#include "engine/core/text.h"
#include "rules/challenge_criteria.h"
#include "rules/event_data.h"
#include "rules/grid_order.h"
#include "rules/race_modifier.h"
#include "rules/track_data.h"

namespace corvane {
namespace {

// None when the value can be used. Otherwise what is wrong with it, or nothing when what the key takes says enough.
using Verdict = std::optional<std::string>;

Verdict judged(bool usable) {
    return usable ? std::nullopt : Verdict("");
}

Verdict version(const DriverNames& /*cars*/, std::string_view value) {
    const auto isNumber = [](std::string_view part) { return parseInt(part).has_value(); };
    return judged(value.empty() || std::ranges::all_of(split(value, '.'), isNumber));
}

Verdict circuitCode(const DriverNames& /*cars*/, std::string_view value) {
    const Circuit* circuit = TrackData::find(value);
    return judged(value.empty() || (circuit && TrackData::isRaceable(circuit->id)));
}

Verdict yesOrNo(const DriverNames& /*cars*/, std::string_view value) {
    return judged(value == "Yes" || value == "No");
}

Verdict eventCode(const DriverNames& /*cars*/, std::string_view value) {
    return judged(value.empty() || value == specialEventCode);
}

Verdict storePicks(const DriverNames& cars, std::string_view value) {
    for (std::string_view entry : split(value, ',')) {
        entry = trim(entry);
        if (entry.empty()) continue;
        const std::optional<StorePick> pick = StorePick::parse(entry);
        if (!pick || !cars.getName(pick->paint.car)) return fmt::format("{} names no car", entry);
        if (pick->isAlt() && !AltPaints::find(pick->paint.car, pick->paint.alt)) {
            return fmt::format("{} names no alt paint", entry);
        }
        if (DriverNames::isStoreRetired(pick->paint.car)) return fmt::format("the store never sells {}", entry);
    }
    return std::nullopt;
}

Verdict wholeNumber(const DriverNames& /*cars*/, std::string_view value) {
    return judged(parseInt(value).has_value());
}

Verdict visibility(const DriverNames& /*cars*/, std::string_view value) {
    return judged(value == "Public" || value == "Private");
}

Verdict aiLevel(const DriverNames& /*cars*/, std::string_view value) {
    return judged(readAILevel(value).has_value());
}

Verdict carset(const DriverNames& cars, std::string_view value) {
    return judged(value.empty() || !cars.getCars(value).empty());
}

Verdict livery(const DriverNames& cars, std::string_view value) {
    return judged(readLivery(cars, value).has_value());
}

Verdict circuitId(const DriverNames& /*cars*/, std::string_view value) {
    return judged(readCircuitId(value).has_value());
}

Verdict startingLap(const DriverNames& /*cars*/, std::string_view value) {
    return judged(readStartingLap(value).has_value());
}

Verdict criterion(const DriverNames& /*cars*/, std::string_view value) {
    const std::optional<Goal> goal = parseGoal(value);
    if (!goal) return "";
    return goalFault(*goal);
}

Verdict criterionOrNothing(const DriverNames& cars, std::string_view value) {
    return value.empty() ? std::nullopt : criterion(cars, value);
}

Verdict gridOrder(const DriverNames& /*cars*/, std::string_view value) {
    return judged(isGridOrder(value));
}

Verdict modifier(const DriverNames& /*cars*/, std::string_view value) {
    return judged(value.empty() || parseModifier(value) != RaceModifier::None);
}

struct Form {
    std::string_view key;
    std::string_view takes;
    // Null for a text that is only shown.
    Verdict (*judge)(const DriverNames& cars, std::string_view value);
};

constexpr std::string_view criterionTakes = "a criterion and its value, such as FinishPositionLowerThan,1";
constexpr std::string_view moreCriteriaTake =
    "a criterion and its value, such as FinishPositionLowerThan,1, or nothing";

constexpr auto forms = std::to_array<Form>({
    {"TargetVersion", "a version such as 1.2.0, or nothing", version},
    {"LiveTimeTrial", "the code name of a circuit that can be raced, such as Daytona, or nothing", circuitCode},
    {"LiveTimeTrialActive", "Yes or No", yesOrNo},
    {"EventTournament", "", nullptr},
    {"SpecialEvent", "cup24Final4, or nothing", eventCode},
    {"StoreDailySelects",
     "store picks separated by commas: car keys such as cup2534, numbers of cup20 cars such as 7 and alt paints such "
     "as cup20livery48alt2",
     storePicks},
    {"ShopDiscount", "Yes or No", yesOrNo},
    {"MessageAlert", "", nullptr},
    {"MessageAlertId", "a whole number", wholeNumber},
    {"MomentName", "", nullptr},
    {"MomentVisibility", "Public or Private", visibility},
    {"MomentDescription", "", nullptr},
    {"MomentImage", "", nullptr},
    {"MomentAILevel", "a whole number from 0 to 15", aiLevel},
    {"MomentSeries", "a carset such as cup24, or nothing", carset},
    {"MomentCar", "the livery of a car, such as cup20livery18", livery},
    {"MomentTrack", "the id of a circuit that can be raced, such as 4", circuitId},
    {"MomentLap", "a whole number from 0", startingLap},
    {"MomentCriteria1", criterionTakes, criterion},
    {"MomentCriteria2", moreCriteriaTake, criterionOrNothing},
    {"MomentCriteria3", moreCriteriaTake, criterionOrNothing},
    {"MomentCriteria4", moreCriteriaTake, criterionOrNothing},
    {"MomentCriteria5", moreCriteriaTake, criterionOrNothing},
    {"MomentCustomField",
     "car numbers from 0 to 109, player and empty slots such as x, separated by commas, or nothing", gridOrder},
    {"MomentMods", "delicate, invincible, bulldozer, suddenshower, sparks or wallride, or nothing", modifier},
});

constexpr std::string_view aiLevelKey = "MomentAILevel";
constexpr std::string_view seriesKey = "MomentSeries";
constexpr std::string_view carKey = "MomentCar";
constexpr std::string_view trackKey = "MomentTrack";
constexpr std::string_view lapKey = "MomentLap";

// What the live moment's race is run with; the rest of it is only shown, or may be left out. Of the values that only
// make sense together, the one that usually follows from the others comes first, and takes the blame.
constexpr std::array<std::string_view, 6> racedMomentKeys = {carKey,    lapKey,   aiLevelKey,
                                                             seriesKey, trackKey, "MomentCriteria1"};

std::string faultOf(const Form& form, std::string_view value, const std::string& why) {
    std::string fault = fmt::format("{} takes {}, not \"{}\"", form.key, form.takes, value);
    if (!why.empty()) fault.append(": ").append(why);
    return fault;
}

// The moment's values that only make sense together, those of them that can be used.
struct MomentParts {
    std::optional<PaintId> car;
    std::optional<std::string> carset;  // empty when the field is of the player's carset
    std::optional<int> aiLevel;
    std::optional<int> track;
    std::optional<int> lap;
};

MomentParts readParts(const DriverNames& cars, const TitleValues& values) {
    MomentParts parts;
    const auto read = [&](std::string_view key, auto reader) {
        const std::optional<std::string> value = values(key);
        return value ? reader(*value) : std::nullopt;
    };
    parts.car = read(carKey, [&](std::string_view text) { return readLivery(cars, text); });
    if (const std::optional<std::string> series = values(seriesKey); series && !carset(cars, *series)) {
        parts.carset = *series;
    }
    parts.aiLevel = read(aiLevelKey, readAILevel);
    parts.track = read(trackKey, readCircuitId);
    parts.lap = read(lapKey, readStartingLap);
    return parts;
}

// What is wrong with the values that go with `key` together, or nothing.
Verdict pairing(const DriverNames& cars, std::string_view key, const TitleValues& values) {
    const MomentParts parts = readParts(cars, values);
    if (key == carKey || key == seriesKey) {
        // The race gives the player the livery's number in the field's carset.
        if (!parts.car || !parts.carset || parts.carset->empty()) return std::nullopt;
        const int number = parts.car->car.number;
        if (cars.getName({*parts.carset, number})) return std::nullopt;
        return fmt::format("{} {} has no car {} for {} {}", seriesKey, *parts.carset, number, carKey, *values(carKey));
    }
    if (key == aiLevelKey || key == trackKey || key == lapKey) {
        if (!parts.aiLevel || !parts.track || !parts.lap) return std::nullopt;
        const int lastLap = eventLastLap(*parts.track, *parts.aiLevel);
        if (leavesALap(*parts.lap, lastLap)) return std::nullopt;
        return fmt::format("the race at {} {} with {} {} runs {} laps, so {} {} leaves none to race", trackKey,
                           *parts.track, aiLevelKey, *parts.aiLevel, lastLap, lapKey, *parts.lap);
    }
    return std::nullopt;
}

}  // namespace

bool isUpToDate(std::string_view version, std::string_view latest) {
    const std::vector<std::string_view> ours = split(version, '.');
    const std::vector<std::string_view> theirs = split(latest, '.');
    for (std::size_t index = 0; index < std::min(ours.size(), theirs.size()); ++index) {
        const std::optional<int> our = parseInt(ours[index]);
        const std::optional<int> their = parseInt(theirs[index]);
        if (!our || !their) break;
        if (*our != *their) return *our > *their;
    }
    return true;
}

std::optional<int> readAILevel(std::string_view text) {
    const std::optional<int> level = parseInt(text);
    return level && *level >= 0 && *level <= maxAILevel ? level : std::nullopt;
}

std::optional<int> readStartingLap(std::string_view text) {
    const std::optional<int> lap = parseInt(text);
    return lap && *lap >= 0 ? lap : std::nullopt;
}

std::optional<int> readCircuitId(std::string_view text) {
    const std::optional<int> id = parseInt(text);
    return id && TrackData::isRaceable(*id) ? id : std::nullopt;
}

std::optional<PaintId> readLivery(const DriverNames& cars, std::string_view text) {
    const std::optional<PaintId> paint = parseLiveryName(text);
    return paint && cars.getName(paint->car) ? paint : std::nullopt;
}

std::optional<std::string> titleValueFault(const DriverNames& cars, std::string_view key, std::string_view value) {
    const auto form = std::ranges::find(forms, key, &Form::key);
    if (form == forms.end()) return fmt::format("The game reads no title data {}", key);
    const Verdict verdict = form->judge ? form->judge(cars, value) : std::nullopt;
    return verdict ? std::optional(faultOf(*form, value, *verdict)) : std::nullopt;
}

std::optional<std::string> titleValueFault(const DriverNames& cars, std::string_view key, std::string_view value,
                                           const TitleValues& with) {
    if (std::optional<std::string> fault = titleValueFault(cars, key, value)) return fault;
    const TitleValues together = [&](std::string_view other) {
        return other == key ? std::optional<std::string>(value) : with(other);
    };
    const Verdict verdict = pairing(cars, key, together);
    if (!verdict) return std::nullopt;
    // The value is of the right form, so what the key takes would only mislead.
    return fmt::format("{} \"{}\" does not go with the others: {}", key, value, *verdict);
}

std::optional<std::string> liveMomentFault(const DriverNames& cars, const TitleValues& moment) {
    for (const std::string_view key : racedMomentKeys) {
        if (auto fault = titleValueFault(cars, key, moment(key).value_or(""), moment)) return fault;
    }
    return std::nullopt;
}

}  // namespace corvane
