/*
 * Turns calls into JSON requests, posts them through the transport and sorts each answer into
 * success or failure. The public methods build a body and a reader; send() wraps the reader in a
 * handler that checks the answer, lets the reader take its data and otherwise reports an error.
 * Signing in stores a ticket, which sendWithTicket() attaches to the requests that need one. A
 * count of sign-outs, copied into each handler, tells answers from before a sign-out apart from
 * current ones.
 */
#include "online/backend/backend_client.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "online/backend/json_fields.h"
#include "online/backend/protocol.h"

namespace corvane {
namespace {

constexpr std::string_view unreadableAnswer = "The server's answer could not be read";

HttpRequest requestFor(std::string_view path, const Json& body) {
    return {.path = std::string(path), .body = toText(body)};
}

// Used for failures only. Status 0 means that no HTTP answer came, so the transport's own text is
// used. An OK status gets here when the envelope's code was not OK or the reader refused the data.
std::string httpErrorOf(const HttpAnswer& answer) {
    if (answer.status == 0) return answer.failure;
    if (answer.status == protocol::httpOk) return std::string(unreadableAnswer);
    return fmt::format("HTTP/1.1 {} {}", answer.status, protocol::wordsFor(answer.status));
}

// Gives one line for each text, each starting with its own line break. {"Email": ["taken", "too
// long"]} becomes "\nEmail: taken\nEmail: too long", ready to follow the message in the report.
std::string detailLines(const Json& envelope) {
    std::string lines;
    const Json* details = objectField(envelope, "errorDetails");
    if (!details) return lines;
    for (const auto& [field, texts] : details->items()) {
        for (const Json& text : texts) {
            if (text.is_string()) lines += fmt::format("\n{}: {}", field, text.get<std::string>());
        }
    }
    return lines;
}

// The server's message is preferred, with the HTTP error standing in when there is none. A bare
// 400 then reports the path followed by ": HTTP/1.1 400 Bad Request", with code 0.
BackendError errorOf(std::string_view path, const HttpAnswer& answer, const Json& envelope) {
    const std::string httpError = httpErrorOf(answer);
    const std::string message = textField(envelope, "errorMessage").value_or(httpError);
    return {.code = intField(envelope, "errorCode").value_or(0),
            .report = fmt::format("{}: {}{}", path, message, detailLines(envelope)),
            .httpError = httpError};
}

// A ticket goes back to the server in a header, where a line break would start a header of its own.
bool fitsInHeader(std::string_view text) {
    // The byte is taken as unsigned, because with a signed char the bytes of non-ASCII text would
    // be negative and count as control characters.
    return std::ranges::none_of(text, [](unsigned char byte) { return byte < ' '; });
}

// Ignores the data, so an OK envelope is enough for success. postStatistic() passes an empty
// handler, hence the test before the call.
auto doneReader(BackendClient::OnDone onDone) {
    return [onDone = std::move(onDone)](const Json&) {
        if (onDone) onDone();
        return true;
    };
}

// Title data holds plain texts and a player's data holds records; what is neither is left out.
std::optional<DataTable> tableOf(const Json& data) {
    const Json* values = objectField(data, "Data");
    if (!values) return std::nullopt;
    DataTable table;
    for (const auto& [key, value] : values->items()) {
        // Both forms end up as plain text: {"a": "x", "b": {"Value": "y"}} gives a = x and b = y.
        const std::optional<std::string> text =
            value.is_string() ? value.get<std::string>() : textField(value, "Value");
        if (text) table.emplace(key, *text);
    }
    return table;
}

// Returns true even when the answer has no "Data" object. That case reaches the success handler as
// nullopt and is not reported as an error.
auto tableReader(BackendClient::OnTable onTable) {
    return [onTable = std::move(onTable)](const Json& data) {
        onTable(tableOf(data));
        return true;
    };
}

// A missing board gives an empty list, not a failure. Elements that are not objects are skipped
// without counting towards `most`, and missing fields fall back to 0 or empty text.
std::vector<BoardEntry> entriesOf(const Json& data, int most) {
    std::vector<BoardEntry> entries;
    const Json* board = arrayField(data, "Leaderboard");
    if (!board) return entries;
    for (const Json& entry : *board) {
        if (!entry.is_object() || std::ssize(entries) == most) continue;
        entries.push_back({.position = intField(entry, "Position").value_or(0),
                           .playerId = textField(entry, "PlayFabId").value_or(""),
                           .displayName = textField(entry, "DisplayName").value_or(""),
                           .value = intField(entry, "StatValue").value_or(0)});
    }
    return entries;
}

}  // namespace

BackendClient::BackendClient(std::unique_ptr<Transport> transport, Title title)
    : transport_(std::move(transport)), title_(std::move(title)) {}

void BackendClient::signOut() {
    ticket_.clear();
    // Clearing the ticket is not enough: a login still under way would set a new one when its
    // answer came. Raising the count makes its handler return early.
    ++signOuts_;
}

void BackendClient::send(HttpRequest request, Reader reader, OnError onError) {
    // The path and ticket are copied here because the request itself is moved into post() below.
    // The ticket is the one this request was sent with, which may differ from ticket_ by the time
    // the answer comes.
    auto handler = [this, signOuts = signOuts_, path = request.path, ticket = request.ticket,
                    reader = std::move(reader), onError = std::move(onError)](const HttpAnswer& answer) {
        if (signOuts != signOuts_) return;
        const Json envelope = parseJson(answer.body);
        // Both the HTTP status and the code inside the envelope must be OK. An answer whose body
        // disagrees with its status is treated as an error.
        if (answer.status == protocol::httpOk && intField(envelope, "code") == protocol::httpOk) {
            // Readers are given an object even when the envelope has no data, so they need no case
            // for its absence.
            const Json noData = Json::object();
            const Json* data = objectField(envelope, "data");
            // A reader that returns false has not called its success handler, so going on to
            // onError still runs just one of the two.
            if (reader(data ? *data : noData)) return;
        }
        const BackendError error = errorOf(path, answer, envelope);
        // The ticket is dropped only if it is the one that was refused. If a new login has
        // replaced ticket A with B, a late refusal of A leaves B in place. This happens before
        // onError, so that handler already sees isSignedIn() as false.
        if (error.code == protocol::invalidTicket.code && ticket == ticket_) ticket_.clear();
        onError(error);
    };
    transport_->post(std::move(request), std::move(handler));
}

Sending BackendClient::sendWithTicket(std::string_view path, const Json& body, Reader reader, OnError onError) {
    // Neither handler runs in this case; the return value is the caller's only notice.
    if (!isSignedIn()) return Sending::NotSignedIn;
    HttpRequest request = requestFor(path, body);
    request.ticket = ticket_;
    send(std::move(request), std::move(reader), std::move(onError));
    return Sending::Sent;
}

BackendClient::Reader BackendClient::sessionReader(OnText onPlayerId) {
    return [this, onPlayerId = std::move(onPlayerId)](const Json& data) {
        const std::string ticket = textField(data, "SessionTicket").value_or("");
        const std::string playerId = textField(data, "PlayFabId").value_or("");
        // All checks come before anything is stored, so a refused answer leaves the current ticket
        // as it was.
        if (ticket.empty() || !fitsInHeader(ticket) || playerId.empty()) return false;
        // The ticket is set before the handler runs, so the handler can already send requests that
        // need one.
        ticket_ = ticket;
        onPlayerId(playerId);
        return true;
    };
}

void BackendClient::login(std::string_view email, std::string_view password, OnText onPlayerId, OnError onError) {
    const Json body = {{"TitleId", title_.id}, {"Email", email}, {"Password", password}};
    send(requestFor(protocol::login, body), sessionReader(std::move(onPlayerId)), std::move(onError));
}

void BackendClient::registerUser(std::string_view username, std::string_view email, std::string_view password,
                                 OnText onPlayerId, OnError onError) {
    const Json body = {{"TitleId", title_.id}, {"Username", username}, {"DisplayName", username},
                       {"Email", email},       {"Password", password}, {"RequireBothUsernameAndEmail", true}};
    send(requestFor(protocol::registerUser, body), sessionReader(std::move(onPlayerId)), std::move(onError));
}

void BackendClient::sendRecoveryEmail(std::string_view email, OnDone onDone, OnError onError) {
    Json body = {{"TitleId", title_.id}, {"Email", email}};
    if (!title_.recoveryEmailTemplateId.empty()) body["EmailTemplateId"] = title_.recoveryEmailTemplateId;
    send(requestFor(protocol::sendRecoveryEmail, body), doneReader(std::move(onDone)), std::move(onError));
}

void BackendClient::resetPassword(std::string_view recoveryCode, std::string_view password, OnDone onDone,
                                  OnError onError) {
    HttpRequest request = requestFor(protocol::resetPassword, {{"Token", recoveryCode}, {"Password", password}});
    request.secretKey = title_.secretKey;
    send(std::move(request), doneReader(std::move(onDone)), std::move(onError));
}

Sending BackendClient::getDisplayName(std::string_view playerId, OnText onName, OnError onError) {
    // A profile without a display name counts as a failure: the reader returns false and onError
    // runs.
    auto reader = [onName = std::move(onName)](const Json& data) {
        const Json* profile = objectField(data, "PlayerProfile");
        const std::optional<std::string> name = profile ? textField(*profile, "DisplayName") : std::nullopt;
        if (name) onName(*name);
        return name.has_value();
    };
    return sendWithTicket(protocol::getProfile, {{"PlayFabId", playerId}}, std::move(reader), std::move(onError));
}

Sending BackendClient::setDisplayName(std::string_view name, OnDone onDone, OnError onError) {
    return sendWithTicket(protocol::setDisplayName, {{"DisplayName", name}}, doneReader(std::move(onDone)),
                          std::move(onError));
}

Sending BackendClient::setContactEmail(std::string_view email, OnDone onDone, OnError onError) {
    return sendWithTicket(protocol::setContactEmail, {{"EmailAddress", email}}, doneReader(std::move(onDone)),
                          std::move(onError));
}

Sending BackendClient::getTitleData(OnTable onTable, OnError onError) {
    // An explicit empty object is sent as {}, where a default Json would be sent as null.
    return sendWithTicket(protocol::getTitleData, Json::object(), tableReader(std::move(onTable)), std::move(onError));
}

Sending BackendClient::getUserData(OnTable onTable, OnError onError) {
    return sendWithTicket(protocol::getUserData, Json::object(), tableReader(std::move(onTable)), std::move(onError));
}

Sending BackendClient::setUserData(std::string_view key, std::string_view value, OnDone onDone, OnError onError) {
    Json body;
    // Indexing a null Json turns it into an object, so this builds {"Data": {key: value}} and
    // sends that one key.
    body["Data"][key] = value;
    return sendWithTicket(protocol::updateUserData, body, doneReader(std::move(onDone)), std::move(onError));
}

Sending BackendClient::postStatistic(std::string_view statistic, int value, OnError onError) {
    Json body;
    // push_back turns the null value into an array, giving {"Statistics": [{"StatisticName": ...,
    // "Value": ...}]}.
    body["Statistics"].push_back({{"StatisticName", statistic}, {"Value", value}});
    return sendWithTicket(protocol::updateStatistics, body, doneReader({}), std::move(onError));
}

Sending BackendClient::getTopEntries(std::string_view statistic, int count, OnEntries onEntries, OnError onError) {
    const Json body = {{"StatisticName", statistic}, {"StartPosition", 0}, {"MaxResultsCount", count}};
    // The count is applied to the answer too, so the handler gets no more than it asked for even
    // if the server sends more.
    auto reader = [count, onEntries = std::move(onEntries)](const Json& data) {
        onEntries(entriesOf(data, count));
        return true;
    };
    return sendWithTicket(protocol::getLeaderboard, body, std::move(reader), std::move(onError));
}

Sending BackendClient::getOwnEntry(std::string_view statistic, OnEntries onEntries, OnError onError) {
    const Json body = {{"StatisticName", statistic}, {"MaxResultsCount", 1}};
    auto reader = [onEntries = std::move(onEntries)](const Json& data) {
        std::vector<BoardEntry> entries = entriesOf(data, 1);
        // The backend reports a player without a score as first with nothing.
        std::erase_if(entries, [](const BoardEntry& entry) { return entry.position == 0 && entry.value == 0; });
        onEntries(entries);
        return true;
    };
    return sendWithTicket(protocol::getLeaderboardAroundPlayer, body, std::move(reader), std::move(onError));
}

}  // namespace corvane
