/*
 * Turns a table of title data into settings: the live moment, the latest version, the time trial,
 * some shop and event values, and the news. Without a table, applyTitleData resets the live values
 * as if the table were empty, but leaves the stored moment and news alone. applyTimeTrialData
 * refreshes just the version and the time trial. The moment is written only after it has passed
 * its checks, and news is handed back as a Notice for the caller to show.
 */
#include "online/title_data.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "rules/challenge_criteria.h"
#include "save/keys/online.h"
#include "save/settings.h"

namespace corvane {
namespace {

// One part of a moment, with the key it has in the table; the settings key is worked out from that
// one.
struct MomentField {
    std::string published;
    bool required = false;

    std::string_view stored() const { return storedMomentKey(published); }
};

std::vector<MomentField> momentFields() {
    // These two are optional. The moment's name is not in the list, because applyMoment treats it
    // apart, as the sign that a moment is live.
    std::vector<MomentField> fields = {{std::string(gridOrderKey)}, {std::string(modifierKey)}};
    for (const TextKey key : {keys::momentDescription, keys::momentImage, keys::momentAILevel, keys::momentSeries,
                              keys::momentCar, keys::momentTrack, keys::momentLap}) {
        fields.push_back({.published = std::string(key.name), .required = true});
    }
    for (int number = 1; number <= mostGoals; ++number) {
        // The first goal is required; those from 2 up to mostGoals are optional.
        fields.push_back({.published = keys::momentCriteria(number).name, .required = number == 1});
    }
    return fields;
}

// Makes a missing key and an empty value look the same; where the difference matters, ask the
// table itself.
std::string textIn(const DataTable& table, std::string_view key) {
    return valueIn(table, key).value_or("");
}

void applyMoment(Settings& settings, const DriverNames& cars, const DataTable& table) {
    // Cleared first and set again only at the end, so each early return below leaves no live
    // moment.
    settings.set(keys::momentName, "");
    const std::optional<std::string> name = valueIn(table, keys::momentName.name);
    // A table without the name key leaves the other stored parts in place. An empty name goes on
    // to erase them.
    if (!name) return;

    const std::vector<MomentField> fields = momentFields();
    for (const MomentField& field : fields) settings.eraseNamed(field.stored());
    if (name->empty() || valueIn(table, visibilityKey) != "Public") return;

    // Tests only that the key is there. A required part with an empty value passes, and is left to
    // the check of the whole moment below.
    const auto isLacking = [&](const MomentField& field) { return field.required && !table.contains(field.published); };
    if (const auto lacking = std::ranges::find_if(fields, isLacking); lacking != fields.end()) {
        logLine("The live moment lacks {}", lacking->published);
        return;
    }
    // The race goes without an optional part that it could not use, and could not be run without a required one.
    const TitleValues published = [&](std::string_view key) { return valueIn(table, key); };
    // Collects the parts that would really be used, so that the last check sees a dropped optional
    // part as absent.
    DataTable raced;
    for (const MomentField& field : fields) {
        const std::string value = textIn(table, field.published);
        const std::optional<std::string> fault = titleValueFault(cars, field.published, value, published);
        // A required part is kept even with a fault. If goals 1 and 2 both have one, goal 2 is
        // logged and left out, while goal 1 goes on to liveMomentFault.
        if (field.required || (!value.empty() && !fault)) {
            raced[field.published] = value;
        } else if (!value.empty()) {
            logLine("The live moment goes without {}", *fault);
        }
    }
    if (const auto fault = liveMomentFault(cars, [&](std::string_view key) { return valueIn(raced, key); })) {
        return logLine("The live moment cannot be raced: {}", *fault);
    }
    settings.set(keys::momentName, *name);
    // Parts that were left out have already been erased above, so none from an earlier moment
    // remains.
    for (const MomentField& field : fields) {
        if (const std::optional<std::string> value = valueIn(raced, field.published)) {
            settings.setNamed(field.stored(), *value);
        }
    }
}

void setTimeTrial(Settings& settings, std::string_view circuit, bool active) {
    settings.set(keys::liveTimeTrial, circuit);
    settings.set(keys::liveTimeTrialActive, active ? 1 : 0);
}

// Before the time trial, whose version test reads it.
void applyLatestVersion(Settings& settings, const DataTable& table, std::string_view version) {
    // Without a published version, the running one counts as the latest.
    settings.set(keys::latestVersion, valueIn(table, targetVersionKey).value_or(std::string(version)));
}

void applyTimeTrial(Settings& settings, const DataTable& table, std::string_view version) {
    const std::optional<std::string> circuit = valueIn(table, keys::liveTimeTrial.name);
    if (!circuit) return setTimeTrial(settings, "", false);

    logLine("There is a Time Trial field..");
    // Only the exact text "Yes" counts; a missing key or "yes" means inactive.
    const bool active = valueIn(table, keys::liveTimeTrialActive.name) == "Yes";
    if (!active) logLine("The TT is not active");
    if (circuit->empty()) logLine("There's no TT circuit set");
    if (active && !circuit->empty()) {
        // Asked only for an active trial with a circuit. An outdated game then stores neither,
        // while a trial that has ended is kept whatever the version.
        if (!isUpToDate(version, settings.get(keys::latestVersion))) {
            logLine("Time Trial not set (not on latest version)");
            return setTimeTrial(settings, "", false);
        }
        logLine("You are on the latest version, and the TT is active.");
    }
    // One that has ended keeps its circuit, so that the main menu can point to the results.
    setTimeTrial(settings, *circuit, active);
}

std::optional<Notice> applyNews(Settings& settings, const DataTable& table) {
    const std::optional<std::string> text = valueIn(table, keys::messageAlert.name);
    const std::optional<int> id = parseInt(textIn(table, keys::messageAlertId.name));
    if (!text || !id) return std::nullopt;

    // Read before the next line overwrites it. The ids are compared for being different, not
    // newer: after 7, another 7 shows nothing, but a 5 is shown.
    const int lastShown = settings.get(keys::messageAlertId);
    settings.set(keys::messageAlertId, *id);
    if (*id == lastShown) return std::nullopt;
    settings.set(keys::messageAlert, *text);
    return Notice{.title = "News", .text = *text};
}

// Writes each value even when its key is missing, as empty text or 0, so that something withdrawn
// from the table does not linger in the settings.
void applyLiveValues(Settings& settings, const DataTable& table, std::string_view version) {
    settings.set(keys::storeDailySelects, textIn(table, keys::storeDailySelects.name));
    settings.set(keys::specialEvent, textIn(table, keys::specialEvent.name));
    applyLatestVersion(settings, table, version);
    settings.set(keys::shopDiscount, valueIn(table, keys::shopDiscount.name) == "Yes" ? 1 : 0);
    applyTimeTrial(settings, table, version);
    settings.set(keys::eventTournament, textIn(table, keys::eventTournament.name));
}

}  // namespace

std::optional<Notice> applyTitleData(Settings& settings, const DriverNames& cars, const std::optional<DataTable>& table,
                                     std::string_view version) {
    if (!table) {
        applyLiveValues(settings, {}, version);
        return std::nullopt;
    }
    applyMoment(settings, cars, *table);
    applyLiveValues(settings, *table, version);
    return applyNews(settings, *table);
}

void applyTimeTrialData(Settings& settings, const std::optional<DataTable>& table, std::string_view version) {
    // A named empty table lets both calls below take a reference to either table without copying
    // it.
    const DataTable none;
    applyLatestVersion(settings, table ? *table : none, version);
    applyTimeTrial(settings, table ? *table : none, version);
}

}  // namespace corvane
