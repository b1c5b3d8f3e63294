#include "backend/operator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ctime>

#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "online/backend/json_fields.h"
#include "online/backend/local_backend.h"
#include "online/backend/protocol.h"
#include "online/backend/secrets.h"
#include "online/gifts.h"
#include "rules/title_values.h"
#include "save/settings.h"

namespace corvane {
namespace {

// Whoever may open the folder is the operator, so the key is made up on the spot.
class Console {
public:
    explicit Console(const std::filesystem::path& folder) : backend_({.folder = folder, .secretKey = secretKey_}) {}

    std::optional<std::string> findPlayer(std::string_view who) { return backend_.findPlayer(who); }
    std::optional<std::int64_t> clearBoard(std::string_view statistic) { return backend_.clearBoard(statistic); }

    std::optional<std::string> call(std::string_view path, const Json& body) {
        const HttpRequest request = {.path = std::string(path), .body = toText(body), .secretKey = secretKey_};
        const HttpAnswer answer = backend_.answer(request, std::time(nullptr));
        return textField(parseJson(answer.body), "errorMessage");
    }

private:
    std::string secretKey_ = makeSecretKey();
    LocalBackend backend_;
};

}  // namespace

std::optional<std::string> setTitleData(const std::filesystem::path& backendFolder, std::string_view key,
                                        std::optional<std::string_view> value) {
    if (value) {
        // Published values are for every player, so they are checked against the game's own cars alone: no mods
        // are ever installed in the backend's folder.
        Settings noSave;
        ModData noMods(noSave, backendFolder / "Mods");
        if (std::optional<std::string> fault = titleValueFault(DriverNames(noSave, noMods), key, *value)) return fault;
    }
    Json body = {{"Key", key}};
    if (value) body["Value"] = *value;
    return Console(backendFolder).call(protocol::setTitleData, body);
}

std::optional<std::int64_t> clearBoard(const std::filesystem::path& backendFolder, std::string_view statistic) {
    return Console(backendFolder).clearBoard(statistic);
}

std::optional<std::string> giveGift(const std::filesystem::path& backendFolder, std::string_view player,
                                    std::string_view key, std::string_view value) {
    if (!isGift(key, value)) return fmt::format("The game knows no gift {} {}", key, value);
    Console console(backendFolder);
    const std::optional<std::string> playerId = console.findPlayer(player);
    if (!playerId) return fmt::format("There is no player {}", player);

    Json body = {{"PlayFabId", *playerId}};
    body["Data"][key] = value;
    return console.call(protocol::adminUpdateUserData, body);
}

}  // namespace corvane
