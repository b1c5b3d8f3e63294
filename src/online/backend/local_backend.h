#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "online/backend/answers.h"
#include "online/backend/transport.h"

namespace corvane {

class BackendDatabase;

// Where the backend of a game's data folder keeps its data, and where in that it leaves the mails it would send.
std::filesystem::path backendFolderIn(const std::filesystem::path& dataFolder);
std::filesystem::path outboxIn(const std::filesystem::path& backendFolder);
// Whether a backend has kept its data in the folder yet: a LocalBackend makes it there when it is first used.
bool holdsBackend(const std::filesystem::path& backendFolder);

// Stands in for the hosted service, answering the operations that the game and its operator use.
// Requests are outside input: a bad one is refused in the protocol's words and changes nothing, and so is any request
// while the data cannot be read or written. One thread at a time may use it; several processes may share a folder.
class LocalBackend {
public:
    struct Options {
        std::filesystem::path folder;
        std::string titleId;    // when empty, any is accepted
        std::string secretKey;  // when empty, the operator's calls are all refused
    };

    explicit LocalBackend(Options options);
    ~LocalBackend();

    // `now` is in seconds since 1970.
    HttpAnswer answer(const HttpRequest& request, std::int64_t now);
    // For the operator: answers the requests in one transaction, so that all of them are done or none. The answer is
    // the first refusal, after which none is done, or else the last request's.
    HttpAnswer answerTogether(std::span<const HttpRequest> requests, std::int64_t now);

    // For the operator: the id of the player with this id, user name or e-mail address.
    std::optional<std::string> findPlayer(std::string_view who);
    // For the operator: the title data as published now. None when the data cannot be used.
    std::optional<DataTable> titleData();
    // For the operator: a player's data as it is now. None when the data cannot be used.
    std::optional<DataTable> playerData(std::string_view playerId);
    // For the operator: empties a board, and answers how many scores it held. None when the data cannot be used.
    std::optional<std::int64_t> clearBoard(std::string_view statistic);

private:
    // Opened when it is first needed.
    BackendDatabase& database();

    Options options_;
    std::unique_ptr<BackendDatabase> database_;
};

}  // namespace corvane
