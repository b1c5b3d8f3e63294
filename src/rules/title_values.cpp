#include "rules/title_values.h"

#include <fmt/core.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "catalogue/store_pick.h"
#include "engine/core/text.h"
#include "rules/challenge_criteria.h"
#include "rules/event_data.h"
#include "rules/grid_order.h"
#include "rules/race_modifier.h"
#include "rules/track_data.h"
#include "save/keys/online.h"
#include "save/settings.h"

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

// Whether the live moment can be raced only with a value that can be used.
enum class Raced {
    No,        // the race runs whatever it holds: it is only shown, is not of the moment, or the race passes over it
    Needed,    // read as empty when it is missing
    Optional,  // the race goes without it while it is missing or empty
};

// The form of a single value: what its key takes, and how it is judged. A value of the wrong form is of no use
// whatever goes with it.
struct Form {
    std::string key;
    std::string_view takes;
    // Null for a text that is only shown.
    Verdict (*judge)(const DriverNames& cars, std::string_view value) = nullptr;
    Raced raced = Raced::No;
};

constexpr std::string_view criterionTakes = "a criterion and its value, such as FinishPositionLowerThan,1";

std::vector<Form> forms() {
    using enum Raced;
    const auto form = [](std::string_view key, std::string_view takes, auto judge, Raced raced = No) {
        return Form{.key = std::string(key), .takes = takes, .judge = judge, .raced = raced};
    };
    std::vector<Form> all = {
        form(targetVersionKey, "a version such as 1.2.0, or nothing", version),
        form(keys::liveTimeTrial.name, "the code name of a circuit that can be raced, such as Daytona, or nothing",
             circuitCode),
        form(keys::liveTimeTrialActive.name, "Yes or No", yesOrNo),
        form(keys::eventTournament.name, "", nullptr),
        form(keys::specialEvent.name, "cup24Final4, or nothing", eventCode),
        form(keys::storeDailySelects.name,
             "store picks separated by commas: car keys such as cup2534, numbers of cup20 cars such as 7 and alt "
             "paints such as cup20livery48alt2",
             storePicks),
        form(keys::shopDiscount.name, "Yes or No", yesOrNo),
        form(keys::messageAlert.name, "", nullptr),
        form(keys::messageAlertId.name, "a whole number", wholeNumber),
        form(keys::momentName.name, "", nullptr),
        form(visibilityKey, "Public or Private", visibility),
        form(keys::momentDescription.name, "", nullptr),
        form(keys::momentImage.name, "", nullptr),
        form(keys::momentAILevel.name, "a whole number from 0 to 15", aiLevel, Needed),
        form(keys::momentSeries.name, "a carset such as cup24, or nothing", carset, Needed),
        form(keys::momentCar.name, "the livery of a car, such as cup20livery18", livery, Needed),
        form(keys::momentTrack.name, "the id of a circuit that can be raced, such as 4", circuitId, Needed),
        form(keys::momentLap.name, "a whole number from 0", startingLap, Needed),
        form(gridOrderKey,
             "car numbers from 0 to 109, player and empty slots such as x, separated by commas, or nothing", gridOrder,
             Optional),
        // The race goes without a modifier that it does not know.
        form(modifierKey, "delicate, invincible, bulldozer, suddenshower, sparks or wallride, or nothing", modifier),
    };
    // The first criterion is needed, and the others may be left empty.
    all.push_back(form(keys::momentCriteria(1).name, criterionTakes, criterion, Needed));
    for (int number = 2; number <= mostGoals; ++number) {
        all.push_back(form(keys::momentCriteria(number).name,
                           "a criterion and its value, such as FinishPositionLowerThan,1, or nothing",
                           criterionOrNothing, Optional));
    }
    return all;
}

// The carset that the moment is raced in: its series, or while that is empty the carset of its car, which the garage
// then races the player's car and the field in.
struct Field {
    std::string carset;
    std::optional<std::string> car;  // the livery that the carset is taken from
};

// The moment's values that the others are judged with, those of them that can be used.
struct MomentParts {
    std::optional<Field> field;
    std::optional<int> aiLevel;
    std::optional<int> track;
};

MomentParts readParts(const DriverNames& cars, const TitleValues& values) {
    MomentParts parts;
    const auto read = [&](std::string_view key, auto reader) {
        const std::optional<std::string> value = values(key);
        return value ? reader(*value) : std::nullopt;
    };
    const std::optional<std::string> series = values(keys::momentSeries.name);
    if (series && !series->empty() && !carset(cars, *series)) {
        parts.field = Field{.carset = *series};
    } else if (series && series->empty()) {
        const std::optional<std::string> car = values(keys::momentCar.name);
        if (const std::optional<PaintId> paint = car ? readLivery(cars, *car) : std::nullopt) {
            parts.field = Field{.carset = paint->car.carset, .car = *car};
        }
    }
    parts.aiLevel = read(keys::momentAILevel.name, readAILevel);
    parts.track = read(keys::momentTrack.name, readCircuitId);
    return parts;
}

// The race gives the player the livery's number in the field's carset, and the field the cars that its grid order or
// its criteria name by number.
Verdict carsInField(const DriverNames& cars, const MomentParts& parts, std::string_view key, std::string_view value,
                    const std::vector<int>& numbers) {
    if (!parts.field) return std::nullopt;
    const Field& field = *parts.field;
    const auto lacking = std::ranges::find_if(numbers, [&](int number) {
        return !cars.getName({field.carset, number}).has_value();
    });
    if (lacking == numbers.end()) return std::nullopt;
    const std::string carset =
        field.car ? fmt::format("{} is empty, so the field is of the carset of {} {}, and {}", keys::momentSeries.name,
                                keys::momentCar.name, *field.car, field.carset)
                  : fmt::format("{} {}", keys::momentSeries.name, field.carset);
    return fmt::format("{} has no car {} for {} {}", carset, *lacking, key, value);
}

Verdict carInField(const DriverNames& cars, const MomentParts& parts, std::string_view key, std::string_view value) {
    const std::optional<PaintId> car = readLivery(cars, value);
    return car ? carsInField(cars, parts, key, value, {car->car.number}) : std::nullopt;
}

Verdict gridInField(const DriverNames& cars, const MomentParts& parts, std::string_view key, std::string_view value) {
    if (!isGridOrder(value)) return std::nullopt;
    std::vector<int> numbers;
    for (const GridOrderEntry& entry : parseGridOrder(value)) {
        if (entry.carNum) numbers.push_back(*entry.carNum);
    }
    return carsInField(cars, parts, key, value, numbers);
}

Verdict criterionCarInField(const DriverNames& cars, const MomentParts& parts, std::string_view key,
                            std::string_view value) {
    const std::optional<Goal> goal = parseGoal(value);
    const std::optional<int> car = goal && !goalFault(*goal) ? goalCar(*goal) : std::nullopt;
    return car ? carsInField(cars, parts, key, value, {*car}) : std::nullopt;
}

// A race starts on the lap before its starting lap.
Verdict lapInRace(const DriverNames& /*cars*/, const MomentParts& parts, std::string_view key, std::string_view value) {
    const std::optional<int> lap = readStartingLap(value);
    if (!lap || !parts.aiLevel || !parts.track) return std::nullopt;
    const int lastLap = eventLastLap(*parts.track, *parts.aiLevel);
    if (leavesALap(*lap, lastLap)) return std::nullopt;
    return fmt::format("the race at {} {} with {} {} runs {} laps, so {} {} leaves none to race",
                       keys::momentTrack.name, *parts.track, keys::momentAILevel.name, *parts.aiLevel, lastLap, key,
                       *lap);
}

// Values of the live moment that only make sense together: `value` fits `with`, or it does not go with them and
// takes the blame, as the one of them that is chosen to suit the others.
struct Fit {
    std::string value;
    std::vector<std::string_view> with;
    // Judges only values that have their form.
    Verdict (*judge)(const DriverNames& cars, const MomentParts& with, std::string_view key, std::string_view value);
};

// The cars named by number are judged with both values that decide the field's carset.
std::vector<Fit> fits() {
    const std::vector<std::string_view> field = {keys::momentSeries.name, keys::momentCar.name};
    std::vector<Fit> all = {
        {std::string(keys::momentCar.name), {keys::momentSeries.name}, carInField},
        {std::string(gridOrderKey), field, gridInField},
        {std::string(keys::momentLap.name), {keys::momentTrack.name, keys::momentAILevel.name}, lapInRace},
    };
    for (int number = 1; number <= mostGoals; ++number) {
        all.push_back({keys::momentCriteria(number).name, field, criterionCarInField});
    }
    return all;
}

std::optional<std::string> formFault(const DriverNames& cars, const Form& form, std::string_view value) {
    const Verdict verdict = form.judge ? form.judge(cars, value) : std::nullopt;
    if (!verdict) return std::nullopt;
    std::string fault = fmt::format("{} takes {}, not \"{}\"", form.key, form.takes, value);
    if (!verdict->empty()) fault.append(": ").append(*verdict);
    return fault;
}

// The value is of the right form, so what the key takes would only mislead.
std::string misfit(std::string_view key, std::string_view value, const std::string& why) {
    return fmt::format("{} \"{}\" does not go with the others: {}", key, value, why);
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

std::optional<std::string> titleValueFault(const DriverNames& cars, std::string_view key, std::string_view value,
                                           const TitleValues& with) {
    const std::vector<Form> all = forms();
    const auto form = std::ranges::find(all, key, &Form::key);
    if (form == all.end()) return fmt::format("The game reads no title data {}", key);
    if (std::optional<std::string> fault = formFault(cars, *form, value)) return fault;

    const TitleValues together = [&](std::string_view other) {
        return other == key ? std::optional<std::string>(value) : with(other);
    };
    for (const Fit& fit : fits()) {
        if (fit.value != key && std::ranges::find(fit.with, key) == fit.with.end()) continue;
        const std::optional<std::string> judged = together(fit.value);
        if (!judged) continue;
        if (const Verdict why = fit.judge(cars, readParts(cars, together), fit.value, *judged)) {
            return misfit(key, value, *why);
        }
    }
    return std::nullopt;
}

std::optional<std::string> liveMomentFault(const DriverNames& cars, const TitleValues& moment) {
    const std::vector<Form> all = forms();
    // As the race has them: a needed value that is missing as empty, and an optional one that is empty as missing.
    const TitleValues raced = [&](std::string_view key) -> std::optional<std::string> {
        const auto form = std::ranges::find(all, key, &Form::key);
        std::optional<std::string> value = moment(key);
        if (form != all.end() && form->raced == Raced::Needed) return value.value_or("");
        return value && !value->empty() ? value : std::nullopt;
    };
    for (const Form& form : all) {
        if (form.raced == Raced::No) continue;
        const std::optional<std::string> value = raced(form.key);
        if (!value) continue;
        if (std::optional<std::string> fault = formFault(cars, form, *value)) return fault;
    }
    const MomentParts parts = readParts(cars, raced);
    for (const Fit& fit : fits()) {
        const std::optional<std::string> value = raced(fit.value);
        if (!value) continue;
        if (const Verdict why = fit.judge(cars, parts, fit.value, *value)) return misfit(fit.value, *value, *why);
    }
    return std::nullopt;
}

std::string_view storedMomentKey(std::string_view published) {
    if (published == gridOrderKey) return keys::liveMomentCustomField.name;
    if (published == modifierKey) return keys::liveMomentMods.name;
    return published;
}

TitleValues storedMoment(const Settings& settings) {
    return [&settings](std::string_view key) -> std::optional<std::string> {
        const Settings::Value* value = settings.find(storedMomentKey(key));
        const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
        return text ? std::optional(*text) : std::nullopt;
    };
}

}  // namespace corvane
