/*
 * Converts the cloud save's records to and from their JSON texts. Writing builds the text by hand,
 * with every number in quotes; reading parses the JSON and takes each field through numberField().
 * The player's fields go both ways through one table, while a series goes through driverText() and
 * parseDriver(), which must agree on their field names.
 */
#include "online/cloud_records.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "catalogue/car_names.h"
#include "engine/core/text.h"
#include "online/backend/json_fields.h"

namespace corvane {
namespace {

struct PlayerField {
    std::string_view name;
    std::optional<int> Player::*value;
};

// The order here, not that of the struct, is the order in the text. A field without a row would be
// neither written nor read.
constexpr PlayerField playerFields[] = {
    {"playerLevel", &Player::playerLevel},       {"playerMoney", &Player::playerMoney},
    {"playerGears", &Player::playerGears},       {"playerStarts", &Player::playerStarts},
    {"playerWins", &Player::playerWins},         {"playerGarageValue", &Player::playerGarageValue},
    {"transferTokens", &Player::transferTokens},
};

// Takes a quoted number first and a bare one otherwise. Quoted text that is not a number gives
// none, without trying the bare form.
std::optional<int> numberField(const Json& record, std::string_view name) {
    const std::optional<std::string> text = textField(record, name);
    return text ? parseInt(*text) : intField(record, name);
}

// A missing value is written as "0", so it reads back as 0 and no longer as none. The paints start
// from "0" so that the list is never empty: paints 2 and 5 give "0,2,5".
std::string driverText(const Driver& driver, std::size_t number) {
    std::string altPaints = "0";
    for (const int alt : driver.altPaints) altPaints += fmt::format(",{}", alt);
    return fmt::format(R"({{"carNo": "{}","carUnlocked": "{}","carClass": "{}","carGears": "{}","altPaints": "{}"}})",
                       number, driver.carUnlocked.value_or(0), driver.carClass.value_or(0), driver.carGears.value_or(0),
                       altPaints);
}

Driver parseDriver(const Json& entry) {
    Driver driver = {.carUnlocked = numberField(entry, "carUnlocked"),
                     .carClass = numberField(entry, "carClass"),
                     .carGears = numberField(entry, "carGears")};
    const std::string altPaints = textField(entry, "altPaints").value_or("");
    for (const std::string_view element : split(altPaints, ',')) {
        // An unreadable element becomes stockPaint, which the next line drops along with anything
        // above maxAlt.
        const int alt = parseInt(element).value_or(stockPaint);
        if (alt > stockPaint && alt <= maxAlt) driver.altPaints.push_back(alt);
    }
    return driver;
}

}  // namespace

std::string toText(const Player& record) {
    std::vector<std::string> members;
    for (const PlayerField& field : playerFields) {
        members.push_back(fmt::format(R"("{}": "{}")", field.name, (record.*field.value).value_or(0)));
    }
    return fmt::format("{{{}}}", join(members, ","));
}

std::string toText(const Series& record) {
    std::vector<std::string> entries;
    entries.reserve(record.drivers.size());
    // The size is taken before the push, so it is this driver's index and the first is number 0.
    for (const Driver& driver : record.drivers) entries.push_back(driverText(driver, entries.size()));
    // Counts exactly 1 as unlocked; none or any other value does not count.
    const auto totalCars = std::ranges::count(record.drivers, std::optional(1), &Driver::carUnlocked);
    return fmt::format(R"({{"seriesName": "{}","drivers": [{}],"totalCars": "{}"}})", record.seriesName,
                       join(entries, ","), totalCars);
}

std::optional<Player> parsePlayerRecord(std::string_view text) {
    const Json json = parseJson(text);
    if (!json.is_object()) return std::nullopt;
    Player record;
    // An object lacking all of these fields still makes a record, with every value none.
    for (const PlayerField& field : playerFields) record.*field.value = numberField(json, field.name);
    return record;
}

std::optional<Series> parseSeriesRecord(std::string_view text) {
    const Json json = parseJson(text);
    const Json* drivers = arrayField(json, "drivers");
    if (!drivers) return std::nullopt;
    Series record = {.seriesName = textField(json, "seriesName").value_or("")};
    // A driver's place in the array is its number, since carNo is not read back. The list is as
    // long as the text makes it, so check or resize it before indexing by car number.
    for (const Json& entry : *drivers) record.drivers.push_back(parseDriver(entry));
    return record;
}

}  // namespace corvane
