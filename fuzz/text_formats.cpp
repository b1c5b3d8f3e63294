// The small formats that come from mods, the backend and the save. The first byte picks one and the rest is its text.

#include <set>

#include "catalogue/mods_list.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "fuzzing.h"
#include "menus/mods/mod_pictures.h"
#include "menus/store/store_picks.h"
#include "online/title_data.h"
#include "race/field/spawn_field.h"
#include "rules/challenge_criteria.h"
#include "rules/entry_rules.h"
#include "rules/series_index.h"
#include "rules/track_data.h"
#include "save/keys/online.h"
#include "save/keys/race_setup.h"

namespace corvane::fuzz {
namespace {

// Valid numbers run from 0 to carNumberCount - 1.
bool isCarNumber(int number) {
    return number >= 0 && number < carNumberCount;
}

// Entries that cannot be raced must be gone from the parsed list, whatever the text held.
void readTrackList(std::string_view text) {
    require(std::ranges::all_of(parseTrackList(text), TrackData::isRaceable));
}

void readGridOrder(std::string_view text) {
    Install game;
    game.settings.set(keys::customFieldOrder, text);
    const RaceSetup setup{.seriesPrefix = "irc00", .playerCarNum = 8};
    // Seeded from the input's length, so the same input builds the same grid again.
    Random random(text.size());
    const Grid grid = SpawnField(game.settings, game.cars, setup, random).build();

    // insert() and emplace() report false for a duplicate, so these sets prove that no two cars
    // share a number or a place.
    std::set<int> numbers;
    std::set<std::pair<int, float>> places;
    for (const GridSlot& slot : grid.slots) {
        require(isCarNumber(slot.carNum) && numbers.insert(slot.carNum).second);
        require(places.emplace(slot.gridLane, slot.z).second);
    }
    // Whatever order the text asks for, the player has a slot and the field holds at most 44 cars.
    require(numbers.contains(setup.playerCarNum) && numbers.size() <= 44);
}

void readPicks(std::string_view text) {
    Settings settings;
    settings.set(keys::storeDailySelects, text);
    for (const StorePick& pick : loadWeeklyPicks(settings).value_or(std::vector<StorePick>())) {
        require(isCarNumber(pick.paint.car.number) && pick.paint.alt >= stockPaint && pick.paint.alt <= maxAlt);
        // The entry kept with a pick must parse back to the same paint.
        require(StorePick::parse(pick.entry).value().paint == pick.paint);
    }
}

void readCriteria(std::string_view text) {
    Settings settings;
    // One criterion a line, numbered from 1: "a", an empty line and "b" fill 1, 2 and 3. The loop
    // ends because takeLine() removes at least one character from a text that isn't empty.
    for (int number = 1; !text.empty(); ++number) settings.set(keys::momentCriteria(number), takeLine(text));
    for (const Goal& goal : momentGoals("LiveMoment", settings)) getMomentsCriteriaName(goal, {.totalTurns = 4});
}

// A version is up to date with itself, and of two versions at least one is up to date with the
// other. Unreadable text is no exception.
void readVersions(std::string_view text) {
    const std::string_view other = takeLine(text);
    require(isUpToDate(text, text));
    require(isUpToDate(text, other) || isUpToDate(other, text));
}

// Text that doesn't parse is fine. An index that does must come back equal after a trip through
// the settings.
void readSeriesIndex(std::string_view text) {
    const auto index = SeriesIndex::parse(text, "ridge");
    if (!index) return;
    Settings settings;
    index->makeCurrent(settings);
    require(SeriesIndex::current(settings) == index);
}

// Compares parsed values rather than text, so two spellings of one car may both be accepted, as
// long as the name written for it reads back as the same car.
void readCarNames(std::string_view text) {
    if (const auto car = parseCarKey(text)) require(isCarNumber(car->number) && parseCarKey(carKey(*car)) == car);
    if (const auto paint = parseLiveryName(text)) {
        require(isCarNumber(paint->car.number) && parseLiveryName(liveryName(paint->car, paint->alt)) == paint);
    }
    if (const auto paint = parseAltPaintId(text)) {
        // An alternative paint's id may not name the stock paint, which a store pick may.
        require(isCarNumber(paint->car.number) && paint->alt > stockPaint && paint->alt <= maxAlt);
    }
    parseModPictureName(text);
}

void readRestriction(std::string_view text) {
    Install game;
    // takeLine() shortens the text, so the type has to be taken before the rest is stored as the
    // value.
    game.settings.set(keys::restrictionType, takeLine(text));
    game.settings.set(keys::restrictionValue, text);
    const EntryRules rules = EntryRules::read(game.settings);
    rules.meetsRestrictions(game.cars, {"cup25", 1});
    rules.showRestrictions();
    rules.requirement();
}

// Only the number of carsets has to survive being written and read again; their contents are not
// compared.
void readModsList(std::string_view text) {
    const std::vector<ModCarset> carsets = parseModCarsets(text);
    require(parseModCarsets(formatModCarsets(carsets)).size() == carsets.size());
}

// Repairing a text twice changes nothing more, and the character count is the same before and
// after the repair.
void readCharacters(std::string_view text) {
    const std::string valid = validUtf8(text);
    require(validUtf8(valid) == valid && countCharacters(valid) == countCharacters(text));
}

void fuzzTextFormats(std::string_view input) {
    // An empty input has no first byte to choose by.
    if (input.empty()) return;
    const std::string_view text = input.substr(1);
    switch (input.front()) {
        case 't': return readTrackList(text);
        case 'g': return readGridOrder(text);
        case 'p': return readPicks(text);
        case 'c': return readCriteria(text);
        case 'v': return readVersions(text);
        case 's': return readSeriesIndex(text);
        case 'n': return readCarNames(text);
        case 'r': return readRestriction(text);
        case 'm': return readModsList(text);
        // Any other first byte ends up here, so no input that has one is wasted.
        default: return readCharacters(text);
    }
}

}  // namespace
}  // namespace corvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    corvane::fuzz::fuzzTextFormats(corvane::fuzz::asText(bytes, size));
    return 0;
}
