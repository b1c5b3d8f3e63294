/*
 * Holds the constants of the exchange with the backend: header names, operation paths, errors and
 * the words for an HTTP status. Everything is fixed at compile time and nothing here keeps state.
 * The paths and headers name what is sent, an Error describes a refusal, and wordsFor() turns a
 * status into text.
 */
#pragma once

#include <string_view>

// The words that the client and the local backend must agree on.
namespace corvane::protocol {

inline constexpr std::string_view ticketHeader = "X-Authorization";
inline constexpr std::string_view secretKeyHeader = "X-SecretKey";

inline constexpr std::string_view login = "/Client/LoginWithEmailAddress";
inline constexpr std::string_view registerUser = "/Client/RegisterPlayFabUser";
inline constexpr std::string_view getProfile = "/Client/GetPlayerProfile";
inline constexpr std::string_view setContactEmail = "/Client/AddOrUpdateContactEmail";
inline constexpr std::string_view setDisplayName = "/Client/UpdateUserTitleDisplayName";
inline constexpr std::string_view sendRecoveryEmail = "/Client/SendAccountRecoveryEmail";
inline constexpr std::string_view getTitleData = "/Client/GetTitleData";
inline constexpr std::string_view getUserData = "/Client/GetUserData";
inline constexpr std::string_view updateUserData = "/Client/UpdateUserData";
inline constexpr std::string_view updateStatistics = "/Client/UpdatePlayerStatistics";
inline constexpr std::string_view getLeaderboard = "/Client/GetLeaderboard";
inline constexpr std::string_view getLeaderboardAroundPlayer = "/Client/GetLeaderboardAroundPlayer";
// The last three paths begin with /Admin/ instead of /Client/. Compare a path whole:
// /Client/UpdateUserData and /Admin/UpdateUserData differ in nothing but that prefix.
inline constexpr std::string_view resetPassword = "/Admin/ResetPassword";
inline constexpr std::string_view setTitleData = "/Admin/SetTitleData";
inline constexpr std::string_view adminUpdateUserData = "/Admin/UpdateUserData";

inline constexpr int httpOk = 200;

// The views here point at string literals, which live as long as the program, so an Error can be
// copied into a Refusal without copying its text. One built on a temporary string would be left
// dangling.
struct Error {
    int code = 0;
    std::string_view name;
    std::string_view message;
    // Last and with a default, so that a row may leave it out: invalidParams has code 1000 and
    // status 400, while notAuthenticated has code 1074 and names 401 itself. The rows are filled
    // by position, so a new member placed before this one would shift them.
    int status = 400;
};

inline constexpr Error invalidParams{1000, "InvalidParams", "Invalid input parameters"};
inline constexpr Error accountNotFound{1001, "AccountNotFound", "User not found"};
inline constexpr Error invalidTitleId{1004, "InvalidTitleId", "Invalid title id"};
inline constexpr Error emailTaken{1006, "EmailAddressNotAvailable", "Email address not available"};
inline constexpr Error usernameTaken{1009, "UsernameNotAvailable", "Username not available"};
inline constexpr Error playerNotInGame{1033, "PlayerNotInGame", "Player not in game"};
inline constexpr Error displayNameTaken{1058, "NameNotAvailable", "Name not available"};
inline constexpr Error notAuthenticated{1074, "NotAuthenticated", "This call needs a signed-in player", 401};
inline constexpr Error notAuthorized{1089, "NotAuthorized", "The secret key is not valid", 401};
inline constexpr Error invalidTicket{1100, "InvalidSessionTicket", "The session is not valid or has expired", 401};
inline constexpr Error unavailable{1123, "ServiceUnavailable", "The service is unavailable", 503};
inline constexpr Error wrongPassword{1142, "InvalidEmailOrPassword", "Invalid email address or password"};
inline constexpr Error invalidContentType{1144, "InvalidContentType", "The body must be declared as JSON"};
inline constexpr Error dataTooLong{1146, "DataLengthExceeded", "The value is too large"};
inline constexpr Error tooManyKeys{1147, "TooManyKeys", "Too many keys"};
inline constexpr Error tooManyStatistics{1203, "StatisticCountLimitExceeded", "Too many statistics"};
inline constexpr Error duplicateStatistic{1253, "DuplicateStatisticName", "A statistic is named twice"};
inline constexpr Error noContactEmail{1325, "NoContactEmailAddressFound", "The account has no contact email address"};
inline constexpr Error unknownCode{1327, "AuthTokenDoesNotExist", "That recovery code does not exist"};
inline constexpr Error expiredCode{1328, "AuthTokenExpired", "That recovery code has expired"};
inline constexpr Error spentCode{1329, "AuthTokenAlreadyUsedToResetPassword", "That recovery code has been used"};

struct StatusWords {
    int status;
    std::string_view words;
};

// The order of the rows does not matter as long as no status appears twice; with a duplicate, the
// first row would win.
inline constexpr StatusWords statusWords[] = {
    {200, "OK"},          {400, "Bad Request"},         {401, "Unauthorized"},
    {403, "Forbidden"},   {404, "Not Found"},           {408, "Request Timeout"},
    {409, "Conflict"},    {429, "Too Many Requests"},   {500, "Internal Server Error"},
    {502, "Bad Gateway"}, {503, "Service Unavailable"}, {504, "Gateway Timeout"},
};

// Searches the table from the top and never fails: 503 gives "Service Unavailable", while a status
// without a row, such as 418 or the 0 of an HttpAnswer that never came whole, gives the fallback.
constexpr std::string_view wordsFor(int status) {
    for (const StatusWords& row : statusWords) {
        if (row.status == status) return row.words;
    }
    return "Unexpected Answer";
}

}  // namespace corvane::protocol
