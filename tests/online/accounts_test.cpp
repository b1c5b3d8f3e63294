/*
 * Runs account operations from two devices against one local server: registering, logging in and
 * out, deleting, and recovering a password. Calls on a device only start a request, and settle
 * lets the answers arrive, after which the tests read the status text and the stored settings.
 * Being logged in means the device remembers an account, while being signed in means it holds a
 * session the server accepts, and several tests depend on the two differing.
 */
#include <gmock/gmock.h>

#include "device.h"
#include "online/backend/local_backend.h"
#include "save/keys/online.h"

namespace corvane::test {
namespace {

using testing::StartsWith;

class Accounts : public testing::Test {
protected:
    // Every test therefore starts with "mira" registered on the phone and the tablet knowing no
    // account.
    void SetUp() override { ASSERT_TRUE(phone.registerAs("mira")); }

    // The code is read from the mail the server leaves in its own folder, so settle must run
    // first.
    std::string requestRecoveryCode() {
        tablet.online.ResetPassword(emailOf("mira"), [] {});
        tablet.settle();
        return recoveryCodeIn(outboxIn(server.folder.path()));
    }

    std::string changePassword(const std::string& code, const std::string& newPassword) {
        tablet.online.ChangePassword(code, newPassword);
        // Checked before settle, because the answer then replaces this text.
        EXPECT_EQ(tablet.online.errorMessageBuffer(), "Waiting..");
        tablet.settle();
        return tablet.online.errorMessageBuffer();
    }

    // Declared before the devices, which take its endpoint when they are built and are destroyed
    // before it.
    Server server;
    Device phone{server.endpoint};
    Device tablet{server.endpoint};
};

TEST_F(Accounts, RegisteringAndLoggingInRememberTheSameAccount) {
    ASSERT_TRUE(tablet.logInAs("mira"));
    for (const Device* device : {&phone, &tablet}) {
        EXPECT_EQ(device->settings.get(keys::playerUsername), "mira");
        EXPECT_EQ(device->settings.get(keys::playerEmail), "mira@example.org");
        EXPECT_EQ(device->settings.get(keys::contactEmailSet), "mira@example.org");
        EXPECT_THAT(device->settings.get(keys::playerPlayFabId), testing::MatchesRegex("[0-9A-F]{16}"));
    }
    EXPECT_EQ(phone.settings.get(keys::playerPlayFabId), tablet.settings.get(keys::playerPlayFabId));
    // The server may keep something derived from the password, but never its plain text.
    EXPECT_FALSE(anyFileHolds(server.folder.path(), password));
}

TEST_F(Accounts, ARefusalShowsTheBackendsWordsAndStoresNothing) {
    // The first two cases differ from the registered account only in letter case, so names and
    // addresses are compared without it.
    const struct {
        std::string name, email, password, status;
    } cases[] = {
        {"other", "MIRA@example.org", password,
         "Error: Email address not available\nEmail: Email address already exists. "},
        {"MIRA", "new@example.org", password, "Error: Username not available"},
        {"mira_9", "new@example.org", password,
         "Error: Invalid input parameters\nUsername: Username contains invalid characters."},
        {"other", "new@example", password, "Error: Invalid input parameters\nEmail: Email address is not valid."},
        {"other", "new@example.org", "short",
         "Error: Invalid input parameters\nPassword: Password must be between 6 and 100 characters."},
    };
    const Settings::Values before = tablet.settings.all();
    for (const auto& refused : cases) {
        // The callback is for success only, so a call to it fails the test.
        tablet.online.RegisterButton(refused.name, refused.email, refused.password, [] { ADD_FAILURE(); });
        tablet.settle();
        EXPECT_EQ(tablet.online.errorMessageBuffer(), refused.status);
    }
    EXPECT_FALSE(tablet.logInAs("mira", "not the password"));
    EXPECT_EQ(tablet.online.errorMessageBuffer(), "Error: Invalid email address or password");
    EXPECT_FALSE(tablet.logInAs("nobody"));
    EXPECT_EQ(tablet.online.errorMessageBuffer(), "Error: User not found");
    EXPECT_EQ(tablet.settings.all(), before);

    EXPECT_TRUE(tablet.logInAs("mira"));
    // A successful login also clears the refusal left by the attempts above.
    EXPECT_EQ(tablet.online.errorMessageBuffer(), "");
}

TEST_F(Accounts, LoggingOutDropsTheTicketEvenWithASignInUnderWay) {
    phone.online.LoginFromPrefs();
    // Logout comes before the login's answer has been handled. The late answer in settle must not
    // sign the phone in again.
    phone.online.Logout();
    phone.settle();
    EXPECT_FALSE(phone.online.isLoggedIn());
    EXPECT_FALSE(phone.settings.has(keys::playerEmail));
    EXPECT_EQ(phone.online.GetSavedPlayerProgress(), Sending::NotSignedIn);
    phone.credentials.read("PlayerPassword", [](const auto& secret) { EXPECT_EQ(secret, std::nullopt); });

    ASSERT_TRUE(phone.registerAs("theo"));
    // The contact address must follow the new account and not stay with the one that logged out.
    EXPECT_EQ(phone.settings.get(keys::contactEmailSet), "theo@example.org");
}

TEST_F(Accounts, ADeletedAccountCannotBeLoggedInTo) {
    phone.online.DeleteAccount([] {});
    phone.settle();
    EXPECT_FALSE(phone.online.isLoggedIn());
    EXPECT_FALSE(phone.online.isSignedIn());

    EXPECT_FALSE(tablet.logInAs("mira"));
    EXPECT_THAT(tablet.online.errorMessageBuffer(), StartsWith("Error: This account was deleted."));
    EXPECT_FALSE(tablet.online.isSignedIn());
    EXPECT_FALSE(tablet.settings.has(keys::playerEmail));
}

TEST_F(Accounts, ARecoveryCodeWorksOnceAndLocksTheOldPasswordOut) {
    const std::string code = requestRecoveryCode();
    EXPECT_THAT(tablet.online.errorMessageBuffer(), StartsWith("Account Recovery Email has been sent."));
    // A wrong code is refused without using up the real one. The new password holds a space and an
    // ampersand, so the later login also shows that it arrived unchanged.
    EXPECT_EQ(changePassword("0123456789ABCDEF", "new & secret"), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(changePassword(code, "new & secret"), "Password Changed Successfully!");
    EXPECT_EQ(changePassword(code, "a third one"), "HTTP/1.1 400 Bad Request");
    EXPECT_TRUE(tablet.logInAs("mira", "new & secret"));

    // The phone still holds its old session and old password. The sync loses the session, and the
    // main menu then fails with the saved password, which leaves the account remembered but in
    // need of a new password.
    phone.sync();
    EXPECT_FALSE(phone.online.isSignedIn());
    phone.openMainMenu();
    EXPECT_EQ(phone.online.errorMessageBuffer(), "Error: Invalid email address or password");
    EXPECT_TRUE(phone.online.isLoggedIn());
    EXPECT_TRUE(phone.online.needsPassword());
}

TEST_F(Accounts, CodesAndTicketsExpire) {
    const std::string code = requestRecoveryCode();
    // The code is refused at exactly 30 minutes, so that moment already lies outside its life.
    server.now += 30 * 60;
    EXPECT_EQ(changePassword(code, "new & secret"), "HTTP/1.1 400 Bad Request");

    server.now += 24 * 60 * 60;
    phone.sync();
    EXPECT_EQ(phone.online.GetSavedPlayerProgress(), Sending::NotSignedIn);
    // The ticket has run out but the saved password has not, so opening the main menu is enough to
    // sign in again.
    phone.openMainMenu();
    EXPECT_EQ(phone.online.GetSavedPlayerProgress(), Sending::Sent);
}

TEST_F(Accounts, WithoutItsPasswordADeviceAsksOnceToSignInAgain) {
    // Name and address without a saved password make a device that remembers its account but
    // cannot sign in by itself.
    tablet.settings.set(keys::playerUsername, "mira");
    tablet.settings.set(keys::playerEmail, emailOf("mira"));
    tablet.openMainMenu();
    // The second visit must not add another notice, as takeNotices expects exactly one for both.
    tablet.openMainMenu();
    EXPECT_THAT(tablet.takeNotices(), testing::ElementsAre(testing::Field(&Notice::title, "Sign In Again")));
    EXPECT_TRUE(tablet.online.isLoggedIn());

    EXPECT_TRUE(tablet.logInAs("mira"));
    EXPECT_FALSE(tablet.online.needsPassword());
}

}  // namespace
}  // namespace corvane::test
