/*
 * Answers backend requests inside the process, from a database in a folder. A request is first
 * matched to an entry of the operations table and parsed, then its proof is checked, then the
 * operation runs, and its outcome is wrapped in the protocol's envelope. Requests answered
 * together share one transaction, which is committed once none has been refused. Database errors
 * stop at the public methods, which log them and answer that the service is unavailable, or none.
 */
#include "online/backend/local_backend.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "online/backend/local_operations.h"
#include "online/backend/secrets.h"

namespace corvane {
namespace {

using local::Outcome;
using local::Refusal;

// What a caller must show: the title's id in the body, a player's session ticket, or the
// operator's secret key.
enum class Proof { TitleId, Ticket, SecretKey };

struct Operation {
    std::string_view path;
    Proof needs;
    Outcome (*run)(const local::Call&);
};

// The proof named here is the whole access check, as the operations do none themselves. Those
// listed with a ticket also depend on it for `playerId`, which no other proof fills in.
constexpr Operation operations[] = {
    {protocol::login, Proof::TitleId, local::login},
    {protocol::registerUser, Proof::TitleId, local::registerUser},
    {protocol::sendRecoveryEmail, Proof::TitleId, local::sendRecoveryEmail},
    {protocol::getProfile, Proof::Ticket, local::getProfile},
    {protocol::setContactEmail, Proof::Ticket, local::setContactEmail},
    {protocol::setDisplayName, Proof::Ticket, local::setDisplayName},
    {protocol::getTitleData, Proof::Ticket, local::getTitleData},
    {protocol::getUserData, Proof::Ticket, local::getUserData},
    {protocol::updateUserData, Proof::Ticket, local::updateUserData},
    {protocol::updateStatistics, Proof::Ticket, local::updateStatistics},
    {protocol::getLeaderboard, Proof::Ticket, local::getLeaderboard},
    {protocol::getLeaderboardAroundPlayer, Proof::Ticket, local::getLeaderboardAroundPlayer},
    {protocol::resetPassword, Proof::SecretKey, local::resetPassword},
    {protocol::setTitleData, Proof::SecretKey, local::setTitleData},
    {protocol::adminUpdateUserData, Proof::SecretKey, local::adminUpdateUserData},
};

// Shares its code and name with invalidParams, but has its own message and the status 404.
constexpr protocol::Error noSuchOperation = {protocol::invalidParams.code, protocol::invalidParams.name,
                                             "There is no such operation", 404};

// What a request asks for, once it is known to be of the protocol's form.
struct Form {
    const Operation* operation;
    Json body;
};

// Needs no database, so answerTogether() can turn away malformed requests before it opens one.
std::variant<Form, Refusal> formOf(const HttpRequest& request) {
    const Operation* operation = std::ranges::find(operations, request.path, &Operation::path);
    if (operation == std::end(operations)) return Refusal{noSuchOperation};
    // Compares just the beginning, so that "application/json; charset=utf-8" is accepted too.
    if (!toLower(request.contentType).starts_with("application/json")) return Refusal{protocol::invalidContentType};
    Json body = parseJson(request.body);
    // Refuses text that is not JSON as well as JSON of another kind, such as [1]. The operations
    // can count on an object.
    if (!body.is_object()) return Refusal{protocol::invalidParams};
    return Form{.operation = operation, .body = std::move(body)};
}

HttpAnswer envelopeOf(Json data) {
    const Json envelope = {{"code", protocol::httpOk}, {"status", "OK"}, {"data", std::move(data)}};
    return {.status = protocol::httpOk, .body = toText(envelope)};
}

HttpAnswer envelopeOf(const Refusal& refusal) {
    const protocol::Error& error = refusal.error;
    Json envelope = {{"code", error.status},
                     {"status", replaceAll(protocol::wordsFor(error.status), " ", "")},
                     {"error", error.name},
                     {"errorCode", error.code},
                     {"errorMessage", error.message}};
    // Indexing creates the missing levels, giving {"errorDetails": {"Email": ["..."]}}. Refusals
    // that name no field have no errorDetails.
    if (!refusal.field.empty()) envelope["errorDetails"][refusal.field].push_back(refusal.detail);
    return {.status = error.status, .body = toText(envelope)};
}

// The call is taken by value, so the player's id is filled in on a copy that serves this one
// request.
Outcome authorizeAndRun(const Operation& operation, const HttpRequest& request, const LocalBackend::Options& options,
                        local::Call call) {
    switch (operation.needs) {
        case Proof::TitleId:
            // A missing TitleId is unequal to any id and is refused as well, unless no id is
            // configured.
            if (!options.titleId.empty() && textField(call.body, "TitleId") != options.titleId) {
                return Refusal{protocol::invalidTitleId};
            }
            break;
        case Proof::Ticket:
            if (request.ticket.empty()) return Refusal{protocol::notAuthenticated};
            // Tickets are stored as digests, so the one presented is digested for the lookup. No
            // holder means that the ticket is refused.
            call.playerId = call.database.ticketHolder(digestOf(request.ticket), call.now).value_or("");
            if (call.playerId.empty()) return Refusal{protocol::invalidTicket};
            break;
        case Proof::SecretKey:
            // The configured key is tested for being empty first, so that having no key can never
            // count as a match.
            if (options.secretKey.empty() || !isSameSecret(request.secretKey, options.secretKey)) {
                return Refusal{protocol::notAuthorized};
            }
            break;
    }
    return operation.run(call);
}

std::filesystem::path databaseIn(const std::filesystem::path& backendFolder) {
    return backendFolder / "backend.db";
}

void logFailure(const sqlite::Error& error) {
    logLine("The backend's data cannot be used: {}", error.what());
}

}  // namespace

std::filesystem::path backendFolderIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "Backend";
}

std::filesystem::path outboxIn(const std::filesystem::path& backendFolder) {
    return backendFolder / "outbox";
}

// Looks for the database file, not just the folder. An error while looking counts as no.
bool holdsBackend(const std::filesystem::path& backendFolder) {
    std::error_code unreadable;
    return std::filesystem::exists(databaseIn(backendFolder), unreadable);
}

LocalBackend::LocalBackend(Options options) : options_(std::move(options)) {}

// Defined here because the header just declares BackendDatabase, and destroying the unique_ptr
// needs the complete type.
LocalBackend::~LocalBackend() = default;

// If opening throws, database_ stays null and the next use tries again. Callers must therefore be
// ready for sqlite::Error.
BackendDatabase& LocalBackend::database() {
    if (!database_) {
        std::error_code ignored;
        // Making the outbox makes the backend's folder above it too. The permissions are narrowed
        // before the database is opened, so its file does not appear in a folder that others can
        // read.
        std::filesystem::create_directories(outboxIn(options_.folder), ignored);
        // Password hashes and recovery codes are nobody else's business.
        std::filesystem::permissions(options_.folder, std::filesystem::perms::owner_all, ignored);
        database_ = std::make_unique<BackendDatabase>(databaseIn(options_.folder));
    }
    return *database_;
}

HttpAnswer LocalBackend::answer(const HttpRequest& request, std::int64_t now) {
    return answerTogether(std::span(&request, 1), now);
}

HttpAnswer LocalBackend::answerTogether(std::span<const HttpRequest> requests, std::int64_t now) {
    std::vector<Form> forms;
    for (const HttpRequest& request : requests) {
        std::variant<Form, Refusal> form = formOf(request);
        // Form comes before everything else: if the third of three requests has an unknown path,
        // the answer is that 404 and the first two are never run.
        if (const Refusal* refusal = std::get_if<Refusal>(&form)) return envelopeOf(*refusal);
        forms.push_back(std::get<Form>(std::move(form)));
    }
    try {
        sqlite::Transaction transaction = database().beginTransaction();
        // This is the answer's data when there are no requests at all.
        Json last = Json::object();
        for (std::size_t index = 0; index < forms.size(); ++index) {
            const local::Call call = {
                .database = database(), .body = forms[index].body, .now = now, .outbox = outboxIn(options_.folder)};
            Outcome outcome = authorizeAndRun(*forms[index].operation, requests[index], options_, call);
            // Leaving without a commit drops what the earlier requests in this transaction wrote.
            if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) return envelopeOf(*refusal);
            last = std::get<Json>(std::move(outcome));
        }
        // Committed before the answer is built, so a commit that throws is answered as unavailable
        // and not as done.
        transaction.commit();
        return envelopeOf(std::move(last));
    } catch (const sqlite::Error& error) {
        logFailure(error);
        return envelopeOf(Refusal{protocol::unavailable});
    }
}

std::optional<std::string> LocalBackend::findPlayer(std::string_view who) {
    try {
        // Tried in this order, so a text that is one player's id and another's user name finds the
        // first.
        for (const AccountField field : {AccountField::Id, AccountField::Username, AccountField::Email}) {
            if (const std::optional<Account> account = database().findAccount(field, who)) return account->id;
        }
    } catch (const sqlite::Error& error) {
        logFailure(error);
    }
    return std::nullopt;
}

std::optional<DataTable> LocalBackend::titleData() {
    try {
        return database().data(titleOwner);
    } catch (const sqlite::Error& error) {
        logFailure(error);
    }
    return std::nullopt;
}

std::optional<DataTable> LocalBackend::playerData(std::string_view playerId) {
    try {
        return database().data(playerId);
    } catch (const sqlite::Error& error) {
        logFailure(error);
    }
    return std::nullopt;
}

std::optional<std::int64_t> LocalBackend::clearBoard(std::string_view statistic) {
    try {
        return database().clearBoard(statistic);
    } catch (const sqlite::Error& error) {
        logFailure(error);
    }
    return std::nullopt;
}

}  // namespace corvane
