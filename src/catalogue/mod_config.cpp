#include "catalogue/mod_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

using Json = nlohmann::json;

// Parsing and destroying a Json take no stack however deep it nests, but copying and printing one do. So values are
// only ever pointed at here. Null when `record` is no object or lacks the member.
const Json* findMember(const Json& record, const char* name) {
    const auto member = record.find(name);
    return member == record.end() ? nullptr : &*member;
}

std::optional<std::string> readText(const Json& record, const char* name) {
    const Json* value = findMember(record, name);
    if (value && value->is_string()) return value->get<std::string>();
    if (value && value->is_number()) return value->dump();
    return std::nullopt;
}

int readInt(const Json& record, const char* name) {
    const Json* value = findMember(record, name);
    if (value && value->is_number()) return truncateToInt(value->get<double>());
    return parseInt(readText(record, name).value_or("")).value_or(0);
}

// A malformed entry keeps its place, because a car's position in its list is its identity.
template <class Record>
std::vector<Record> readList(const Json& record, const char* name, Record (*readEntry)(const Json&)) {
    std::vector<Record> list;
    const Json* entries = findMember(record, name);
    if (!entries || !entries->is_array()) return list;
    for (const Json& entry : *entries) list.push_back(readEntry(entry));
    return list;
}

ModDriver readDriver(const Json& entry) {
    return {.carNum = readInt(entry, "carNum"),
            .carDriver = readText(entry, "carDriver"),
            .carRarity = readInt(entry, "carRarity"),
            .carTeam = readText(entry, "carTeam"),
            .carManufacturer = readText(entry, "carManufacturer"),
            .carType = readText(entry, "carType")};
}

ModSeries readSeries(const Json& entry) {
    return {.seriesName = readText(entry, "seriesName"),
            .seriesImage = readText(entry, "seriesImage"),
            .seriesDescription = readText(entry, "seriesDescription"),
            .seriesTracklist = readText(entry, "seriesTracklist")};
}

std::optional<Json> parseObject(std::string_view text) {
    try {
        Json root = Json::parse(text);
        if (root.is_object()) return root;
        logLine("A mod configuration is not a JSON object");
    } catch (const Json::exception& error) {
        // The message quotes the token that failed, which may be the whole file.
        constexpr int maxMessageLength = 200;
        logLine("A mod configuration does not parse: {}", validUtf8(firstCharacters(error.what(), maxMessageLength)));
    }
    return std::nullopt;
}

}  // namespace

std::optional<ModSet> parseModSet(std::string_view json) {
    if (json.size() > maxModConfigBytes) {
        logLine("A mod configuration is larger than {} bytes", maxModConfigBytes);
        return std::nullopt;
    }
    const auto root = parseObject(json);
    if (!root) return std::nullopt;
    return ModSet{.modName = readText(*root, "modName"),
                  .modFolder = readText(*root, "modFolder"),
                  .modAuthor = readText(*root, "modAuthor"),
                  .modPhysics = readText(*root, "modPhysics"),
                  .modNumberPosition = readText(*root, "modNumberPosition"),
                  .modNumberScale = readText(*root, "modNumberScale"),
                  .modNumberRotation = readText(*root, "modNumberRotation"),
                  .drivers = readList(*root, "drivers", readDriver),
                  .series = readList(*root, "series", readSeries)};
}

}  // namespace corvane
