/*
 * Drives the local backend directly with requests and checks its JSON answers: who may call what,
 * that players' data stay apart, that a refused update leaves nothing. signUp returns the session
 * whose ticket later calls pass back. The last two tests go through the transport instead, which
 * takes a request and delivers the answer through a callback.
 */
#include "online/backend/local_backend.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "device.h"
#include "online/backend/json_fields.h"
#include "online/backend/local_transport.h"

namespace corvane::test {
namespace {

Json registration(const std::string& name) {
    return {{"TitleId", titleId}, {"Username", name}, {"Email", emailOf(name)}, {"Password", password}};
}

class Backend : public testing::Test {
protected:
    Json post(const HttpRequest& request) { return parseJson(backend.answer(request, 0).body); }

    // Without a session the ticket is empty, so the same helper serves calls made before signing
    // in.
    Json post(const std::string& path, const Json& body, const Json& session = Json::object()) {
        return post({.path = path, .body = body.dump(), .ticket = session.value("SessionTicket", "")});
    }

    Json signUp(const std::string& name) { return post("/Client/RegisterPlayFabUser", registration(name))["data"]; }

    TempFolder folder;
    LocalBackend backend{{.folder = folder.path(), .titleId = titleId, .secretKey = secretKey}};
};

TEST_F(Backend, RefusesCallersWithoutTheRight) {
    const std::string ticket = signUp("mira")["SessionTicket"];
    // The codes tell the reasons apart: 1074 for no ticket, 1100 for a ticket with one character
    // added, 1089 for an admin call without the right key, even when it carries a player's valid
    // ticket.
    const struct {
        HttpRequest request;
        int errorCode;
    } cases[] = {
        {{.path = "/Client/GetUserData", .body = "{}"}, 1074},
        {{.path = "/Client/GetUserData", .body = "{}", .ticket = ticket + "0"}, 1100},
        {{.path = "/Client/GetUserData", .body = "{}", .contentType = "text/plain", .ticket = ticket}, 1144},
        {{.path = "/Client/GetUserData", .body = "{", .ticket = ticket}, 1000},
        {{.path = "/Client/LoginWithEmailAddress", .body = R"({"TitleId":"FFFF"})"}, 1004},
        {{.path = "/Admin/SetTitleData", .body = R"({"Key":"a","Value":"b"})", .ticket = ticket}, 1089},
        {{.path = "/Admin/UpdateUserData", .body = "{}", .secretKey = "wrong"}, 1089},
        {{.path = "/Admin/ResetPassword", .body = "{}"}, 1089},
    };
    for (const auto& [request, errorCode] : cases) EXPECT_EQ(post(request)["errorCode"], errorCode) << request.path;

    // A backend set up without a secretKey must still refuse an admin call that brings none, so
    // two absent keys do not count as a match.
    LocalBackend keyless({.folder = folder.path()});
    EXPECT_EQ(keyless.answer({.path = "/Admin/SetTitleData", .body = R"({"Key":"a"})"}, 0).status, 401);
    // The ticket must not be readable in the files of the folder.
    EXPECT_FALSE(anyFileHolds(folder.path(), ticket));
}

TEST_F(Backend, OnePlayerNeverReachesAnothersData) {
    const Json mira = signUp("mira");
    const Json theo = signUp("theo");
    post("/Client/UpdateUserData", {{"Data", {{"Save", "mira's"}}}}, mira);
    // The second player names the first one's id in the body, but the ticket decides whose data is
    // written. The quotes in the values must not disturb the storage.
    post("/Client/UpdateUserData", {{"PlayFabId", mira["PlayFabId"]}, {"Data", {{"Save", "'); --"}}}}, theo);

    EXPECT_EQ(post("/Client/GetUserData", Json::object(), mira)["data"]["Data"]["Save"]["Value"], "mira's");
    EXPECT_EQ(post("/Client/GetUserData", {{"PlayFabId", mira["PlayFabId"]}}, theo)["data"]["Data"], Json::object());
    EXPECT_EQ(post("/Client/GetTitleData", Json::object(), theo)["data"]["Data"], Json::object());
}

TEST_F(Backend, ARefusedUpdateWritesNothing) {
    const Json mira = signUp("mira");
    // B is refused for its length of 300,001 characters. A would be accepted alone, and must be
    // missing too because an update is stored whole or not at all.
    const Json data = {{"A", "fine"}, {"B", std::string(300'001, 'x')}};
    EXPECT_EQ(post("/Client/UpdateUserData", {{"Data", data}}, mira)["errorCode"], 1146);
    EXPECT_EQ(post("/Client/GetUserData", Json::object(), mira)["data"]["Data"], Json::object());
}

TEST_F(Backend, PlayerIdsRepeatOnAnotherInstallationButTicketsDoNot) {
    const Json here = signUp("mira");
    const TempFolder elsewhere;
    const HttpRequest request = {.path = "/Client/RegisterPlayFabUser", .body = registration("mira").dump()};
    const Json there = parseJson(LocalBackend({.folder = elsewhere.path()}).answer(request, 0).body)["data"];
    EXPECT_EQ(here["PlayFabId"], there["PlayFabId"]);
    EXPECT_NE(here["SessionTicket"], there["SessionTicket"]);
}

TEST(LocalTransport, FinishesItsWorkWhenTheGameQuits) {
    const TempFolder folder;
    // The transport is a temporary, destroyed at the end of this statement without a poll, so its
    // destructor has to finish the registration first.
    makeLocalTransport({.folder = folder.path()}, [] {
        return 0;
    })->post({.path = "/Client/RegisterPlayFabUser", .body = registration("mira").dump()}, {});
    EXPECT_TRUE(LocalBackend({.folder = folder.path()}).findPlayer("mira"));
}

TEST(LocalTransport, ADamagedDatabaseIsAnOutage) {
    const TempFolder folder;
    // 8,192 letters are no database, so the backend cannot use its file; the caller gets status
    // 503 as an answer, not an exception.
    folder.write("backend.db", std::string(8192, 'x'));
    const auto transport = makeLocalTransport({.folder = folder.path()}, [] { return 0; });
    int status = 0;
    transport->post({.path = "/Client/RegisterPlayFabUser", .body = registration("mira").dump()},
                    [&](const HttpAnswer& answer) { status = answer.status; });
    transport->awaitAnswers();
    transport->poll();
    EXPECT_EQ(status, 503);
}

}  // namespace
}  // namespace corvane::test
