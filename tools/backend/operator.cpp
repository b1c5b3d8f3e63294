/*
 * Carries out the operator's commands on a backend folder, without a server. Each command checks
 * its input first, then opens the folder through a Console, which sends the backend the same kind
 * of requests that a client would and signs them with a secret key. Failures come back as text for
 * the operator, and nothing is thrown for them here. What else the operator should know goes
 * through say, which may be empty.
 */
#include "backend/operator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "online/backend/json_fields.h"
#include "online/backend/local_backend.h"
#include "online/backend/protocol.h"
#include "online/backend/secrets.h"
#include "online/boards.h"
#include "online/gifts.h"
#include "rules/title_values.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Whoever may open the folder is the operator, so the key is made up on the spot.
class Console {
public:
    // Members are initialised in the order they are declared, so secretKey_ must stay above
    // backend_, which is given the key here.
    explicit Console(const std::filesystem::path& folder) : backend_({.folder = folder, .secretKey = secretKey_}) {}

    std::optional<std::string> findPlayer(std::string_view who) { return backend_.findPlayer(who); }
    std::optional<std::int64_t> clearBoard(std::string_view statistic) { return backend_.clearBoard(statistic); }
    std::optional<DataTable> titleData() { return backend_.titleData(); }
    std::optional<DataTable> playerData(std::string_view playerId) { return backend_.playerData(playerId); }

    // Carries the key that the backend was opened with, so the two agree by construction.
    HttpRequest request(std::string_view path, const Json& body) const {
        return {.path = std::string(path), .body = toText(body), .secretKey = secretKey_};
    }

    // Does all of them, or none. Answers why not.
    std::optional<std::string> call(std::span<const HttpRequest> requests) {
        const HttpAnswer answer = backend_.answerTogether(requests, std::time(nullptr));
        // An answer without an error message counts as success, and gives none.
        return textField(parseJson(answer.body), "errorMessage");
    }

private:
    std::string secretKey_ = makeSecretKey();
    LocalBackend backend_;
};

// A name as the operator typed it, or a folder, quoted so that a space or a tab in it shows.
std::string inQuotes(std::string_view name) {
    return fmt::format("{:?}", name);
}

std::string folderInQuotes(const std::filesystem::path& folder) {
    // Made absolute, so that a relative folder shows where it really led.
    return inQuotes(std::filesystem::absolute(folder).string());
}

std::string noBackendIn(const std::filesystem::path& backendFolder) {
    return fmt::format("There is no backend in {}", folderInQuotes(backendFolder));
}

}  // namespace

std::string newBackendIn(const std::filesystem::path& backendFolder) {
    return fmt::format("There was no backend in {}: a new one is made there", folderInQuotes(backendFolder));
}

// Works in three stages: gather what is published, check every entry, then send them all in one
// call. A fault in the last entry therefore leaves the first unpublished as well.
std::optional<std::string> setTitleData(const std::filesystem::path& backendFolder, std::span<const TitleEntry> entries,
                                        const Say& say) {
    // Asked before the Console opens the folder, which may then no longer count as new.
    const bool isNew = !holdsBackend(backendFolder);
    Console console(backendFolder);
    // A new backend has published nothing, so an empty table will do. None means that there is
    // data but it cannot be read.
    const std::optional<DataTable> published = isNew ? DataTable{} : console.titleData();
    if (!published) return "The backend's data cannot be used";
    // Shows the values as they would be after the command, so that entries which depend on each
    // other can change together. Given A and B, the check of A sees the new B and not the
    // published one. A key being withdrawn reads as having no value, even though one is still
    // published.
    const TitleValues with = [&](std::string_view key) -> std::optional<std::string> {
        const auto given = std::ranges::find(entries, key, &TitleEntry::key);
        return given != entries.end() ? given->value : valueIn(*published, key);
    };
    // Published values are for every player, so they are checked against the game's own cars alone: no mods are
    // ever installed in the backend's folder.
    Settings noSave;
    ModData noMods(noSave, backendFolder / "Mods");
    const DriverNames cars(noSave, noMods);
    for (const TitleEntry& entry : entries) {
        // The lookup above finds the first entry of a key, so a second one would go unchecked
        // against the rest.
        if (std::ranges::count(entries, entry.key, &TitleEntry::key) > 1)
            return fmt::format("{} is given twice", entry.key);
        // A withdrawal has no value to check.
        if (!entry.value) continue;
        if (std::optional<std::string> fault = titleValueFault(cars, entry.key, *entry.value, with)) return fault;
    }
    std::vector<HttpRequest> requests;
    for (const TitleEntry& entry : entries) {
        Json body = {{"Key", entry.key}};
        // A request with no value field is how a key is withdrawn.
        if (entry.value) body["Value"] = *entry.value;
        requests.push_back(console.request(protocol::setTitleData, body));
    }
    if (std::optional<std::string> failure = console.call(requests)) {
        return fmt::format("The backend refused the command, so nothing was published: {}", *failure);
    }
    // Said last, so that a refused command does not announce a new backend.
    if (isNew && say) say(newBackendIn(backendFolder));
    return std::nullopt;
}

std::optional<std::string> setTitleData(const std::filesystem::path& backendFolder, std::string_view key,
                                        std::optional<std::string_view> value) {
    const TitleEntry entry = {.key = std::string(key),
                              .value = value ? std::optional<std::string>(*value) : std::nullopt};
    // The span refers to the local entry, which outlives the call. No say is passed, so the making
    // of a new backend goes unannounced.
    return setTitleData(backendFolder, std::span(&entry, 1));
}

// Holds the number of scores there were, or the reason why the board was not emptied.
std::variant<std::int64_t, std::string> clearBoard(const std::filesystem::path& backendFolder,
                                                   std::string_view statistic) {
    if (!isShownBoard(statistic)) {
        return fmt::format("The game shows no board {}: its boards are {}", inQuotes(statistic), shownBoards);
    }
    // Checked before a Console is made, so that a mistyped folder is reported and does not become
    // a new, empty backend.
    if (!holdsBackend(backendFolder)) return noBackendIn(backendFolder) + ", so it has no boards to empty";
    const std::optional<std::int64_t> held = Console(backendFolder).clearBoard(statistic);
    if (!held) return std::string("The backend's data cannot be used");
    return *held;
}

// The gift itself is checked before the folder and the player, so a wrong key or value is reported
// whatever else is wrong.
std::optional<std::string> giveGift(const std::filesystem::path& backendFolder, std::string_view player,
                                    std::string_view key, std::string_view value, const Say& say) {
    if (std::optional<std::string> fault = giftFault(key, value)) return fault;
    if (!holdsBackend(backendFolder)) {
        return fmt::format("{}, so it has no player {}", noBackendIn(backendFolder), inQuotes(player));
    }
    // One Console serves the lookup, the reading and the writing.
    Console console(backendFolder);
    const std::optional<std::string> playerId = console.findPlayer(player);
    if (!playerId) return fmt::format("There is no player {}", inQuotes(player));
    // Read before the gift is written, as afterwards the value it replaces would be gone.
    const std::optional<DataTable> data = console.playerData(*playerId);
    if (!data) return "The backend's data cannot be used";

    Json body = {{"PlayFabId", *playerId}};
    // Indexing makes the inner object on the way, giving a Data object with this one key.
    body["Data"][key] = value;
    const HttpRequest request = console.request(protocol::adminUpdateUserData, body);
    if (std::optional<std::string> failure = console.call(std::span(&request, 1))) return failure;
    // Only a gift that the game can grant is ever claimed, so only such a one is waiting.
    const std::optional<std::string> waiting = valueIn(*data, key);
    if (waiting && !giftFault(key, *waiting) && say) {
        // Said after the write succeeded, so a refused gift is not reported as a replacement.
        say(fmt::format("This replaces {} {}, which {} had not yet claimed", key, *waiting, inQuotes(player)));
    }
    return std::nullopt;
}

}  // namespace corvane
