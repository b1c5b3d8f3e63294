#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/backend/answers.h"
#include "online/backend/transport.h"

namespace corvane {

// Speaks the backend's protocol over a transport and holds the session ticket, in memory only.
// Of the two handlers of a request that was sent, exactly one runs, inside a later poll(); a success handler may be
// empty. An answer that cannot be understood is a failure. Nothing is retried.
class BackendClient {
public:
    struct Title {
        std::string id;
        std::string secretKey;
        std::string recoveryEmailTemplateId;
    };

    using OnDone = std::function<void()>;
    using OnText = std::function<void(const std::string&)>;
    using OnTable = std::function<void(const std::optional<DataTable>&)>;
    using OnEntries = std::function<void(const std::vector<BoardEntry>&)>;
    using OnError = std::function<void(const BackendError&)>;

    BackendClient(std::unique_ptr<Transport> transport, Title title);

    Transport& transport() { return *transport_; }

    bool isSignedIn() const { return !ticket_.empty(); }
    // Drops the ticket. No handler of an earlier request runs after this, so a late answer cannot undo it.
    void signOut();

    // These two sign in, and answer the player's id.
    void login(std::string_view email, std::string_view password, OnText onPlayerId, OnError onError);
    void registerUser(std::string_view username, std::string_view email, std::string_view password, OnText onPlayerId,
                      OnError onError);

    void sendRecoveryEmail(std::string_view email, OnDone onDone, OnError onError);
    void resetPassword(std::string_view recoveryCode, std::string_view password, OnDone onDone, OnError onError);

    // The rest need a ticket, and send nothing without one.
    Sending getDisplayName(std::string_view playerId, OnText onName, OnError onError);
    Sending setDisplayName(std::string_view name, OnDone onDone, OnError onError);
    Sending setContactEmail(std::string_view email, OnDone onDone, OnError onError);
    Sending getTitleData(OnTable onTable, OnError onError);
    Sending getUserData(OnTable onTable, OnError onError);
    Sending setUserData(std::string_view key, std::string_view value, OnDone onDone, OnError onError);
    Sending postStatistic(std::string_view statistic, int value, OnError onError);
    Sending getTopEntries(std::string_view statistic, int count, OnEntries onEntries, OnError onError);
    // No entry for a player without a score.
    Sending getOwnEntry(std::string_view statistic, OnEntries onEntries, OnError onError);

private:
    // Takes the answer's data, and says whether it made sense.
    using Reader = std::function<bool(const nlohmann::json&)>;

    void send(HttpRequest request, Reader reader, OnError onError);
    Sending sendWithTicket(std::string_view path, const nlohmann::json& body, Reader reader, OnError onError);
    Reader sessionReader(OnText onPlayerId);

    std::unique_ptr<Transport> transport_;
    Title title_;
    std::string ticket_;
    int signOuts_ = 0;
};

}  // namespace corvane
