/*
 * Builds the login, registration and password recovery scenes around one component, SignInUI. Each
 * builder creates it, makes a handler for the scene's main operation, and binds the submit button
 * and the fields that the scene shows. The other field pointers stay null, so an operation may
 * only be offered in a scene that has its fields. Input goes from the fields to PlayFabManager;
 * the status lines follow its message, and operations given a callback open another scene from it.
 */
#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "online/play_fab_manager.h"
#include "online/screens/online_kit.h"
#include "online/screens/online_screens.h"
#include "save/keys/online.h"
#include "save/settings.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using namespace ui;

// The operations of the three forms. Each scene binds the fields it has.
class SignInUI : public Component {
public:
    using Operation = void (SignInUI::*)();

    explicit SignInUI(const Services& services) : online_(services.online) {}

    // What a button, or Enter in a field, does to run an operation. A second tap while it is under way does nothing.
    std::function<void()> submit(Operation operation) {
        return [this, operation] {
            // The disabled button is not enough: Enter in a field and the "Forgot Password" button
            // also end up here, and onFrame disables neither.
            if (waiting_) return;
            (this->*operation)();
            // Set whether or not the operation got as far as sending something. If it did not, the
            // manager is not busy and the next onFrame clears the flag.
            waiting_ = true;
        };
    }

    void onFrame() override {
        // Only work begun through `submit` locks the form. If the manager is busy with something
        // else when the scene opens, `waiting_` is false and stays so, and the button can be used.
        waiting_ = waiting_ && online_.isBusy();
        submitButton->enabled = !waiting_;
    }

    void LoginButton() { online_.LoginButton(entered(emailInput), passwordInput->text(), thenOpen(scenes::mainMenu)); }

    void RegisterButton() {
        online_.RegisterButton(entered(usernameInput), entered(emailInput), passwordInput->text(),
                               thenOpen(scenes::mainMenu));
    }

    // Needs only the email field, which is why the login scene can offer it next to its main
    // operation. The code is then entered in the scene that opens.
    void ResetPassword() { online_.ResetPassword(entered(emailInput), thenOpen(scenes::resetPassword)); }

    // Has no callback, so the player stays in the scene, where the status lines give the outcome
    // and the footer leads to the login.
    void ChangePassword() { online_.ChangePassword(entered(recoveryCodeInput), newPasswordInput->text()); }

    InputField* usernameInput = nullptr;
    InputField* emailInput = nullptr;
    InputField* passwordInput = nullptr;
    InputField* newPasswordInput = nullptr;
    InputField* recoveryCodeInput = nullptr;
    // Each builder has to bind this one, because onFrame writes to it without a null check.
    Button* submitButton = nullptr;

private:
    static std::string entered(const InputField* field) { return std::string(trim(field->text())); }

    // A player who has gone elsewhere before the answer comes is left there.
    PlayFabManager::OnSuccess thenOpen(std::string_view scene) {
        return lifetime().guard([this, scene] { engine().loadScene(scene); });
    }

    PlayFabManager& online_;
    bool waiting_ = false;
};

// `onSubmit` is the same handler that the form's button gets, so Enter in any field sends the
// whole form.
Node<InputField> field(std::string name, std::string_view placeholder, std::function<void()> onSubmit) {
    auto input = inputField(std::move(name), placeholder);
    input->onSubmit = std::move(onSubmit);
    return input;
}

Node<InputField> masked(Node<InputField> input) {
    input->masked = true;
    return input;
}

// Returns a plain Widget, so a caller that needs the InputField has to bind it before passing it
// in.
Node<Widget> titled(std::string_view title, Node<InputField> input) {
    return column({.gap = 4}, label(title, look::subheading.sized(22).colored(look::mutedInk)), input);
}

Node<Widget> point(std::string_view iconName, std::string_view title, std::string_view text) {
    return row({.gap = look::gap}, icon(iconName, 36, look::accent),
               column(label(title, look::subheading), label(text, look::caption.wrapped())).grow());
}

Node<Widget> benefitsCard(const PlayFabManager& online) {
    return artCard(
        "Art/race",
        column({.gap = 14}, point("cloud", "Cloud Save", "Your garage, level and career totals, backed up."),
               point("stopwatch", "Time Trials", "Set a lap and see where you rank."),
               point("gift", "Live Challenges", "New moments to race, news and gifts."), localAccountNote(online)));
}

Node<Widget> recoveryCard(const PlayFabManager& online) {
    // Has a value when the account is kept on this device. The recovery email is then a file in
    // that folder, and the card names the folder instead of sending the player to an inbox.
    const std::optional<std::filesystem::path>& outbox = online.localOutbox();
    const std::string where =
        outbox ? fmt::format("This account lives on this device, so the email is a file in:\n{}", outbox->string())
               : "Look in the inbox of your account's email address.";
    return artCard("Art/garage",
                   column({.gap = 14}, point("mail", "Open The Email", where),
                          point("stopwatch", "Enter The Code", "A recovery code works once, for 30 minutes."),
                          point("user", "Log In Again", "Use the new password on each of your devices.")));
}

// The fields scroll when a long error leaves them too little room; the other ways on stay at the foot.
void showForm(Scene& scene, Node<Widget> top, Node<Widget> card, Node<Widget> fields, Node<Widget> foot) {
    // Centers the fields in the height they are given. It is set here, on the finished column, so
    // that the three builders need not each ask for it.
    fields->editArrangement().justify = Align::Center;
    auto form = panel(scroll(std::move(fields)).grow(), divider(), foot).padding({36, 20});
    showScreen(scene, std::move(top), row({.gap = look::gap}, std::move(card).grow(), std::move(form).grow()));
}

Node<Widget> footer(std::string_view question, Node<Button> answer) {
    return row({.gap = look::gap}, label(question, look::body.colored(look::mutedInk)).grow(), answer);
}

void buildLogin(Scene& scene, const Services& services) {
    auto& form = scene.create("Main").add<SignInUI>(services);
    // One handler serves both fields and the button, so they do the same and are held back by the
    // same flag.
    const auto logIn = form.submit(&SignInUI::LoginButton);
    showForm(scene, header("Login", backTo(scenes::mainMenu)), benefitsCard(services.online),
             column({.gap = look::gap}, sectionTitle("Welcome Back"),
                    titled("Email", field("emailInput", "you@example.com", logIn).bind(form.emailInput)),
                    titled("Password", masked(field("passwordInput", "Your password", logIn)).bind(form.passwordInput)),
                    statusLines(services.online),
                    row({.gap = 8},
                        textButton("Forgot Password")
                            .name("ResetPassword")
                            .onClick(form.submit(&SignInUI::ResetPassword))
                            .grow(),
                        textButton("Log In", Emphasis::Primary)
                            .name("LoginButton")
                            .bind(form.submitButton)
                            .onClick(logIn)
                            .grow())),
             footer("New to Corvane?", navButton("Register", "Register", scenes::registration)));
    // Has to follow showForm, whose arguments bind `emailInput`; before that it is null. The saved
    // email also spares the player typing it for "Forgot Password".
    form.emailInput->setText(services.settings.get(keys::playerEmail));
}

void buildRegister(Scene& scene, const Services& services) {
    auto& form = scene.create("Main").add<SignInUI>(services);
    // The limits in the placeholders below are only text. The form passes on what was entered
    // without testing it, so a refusal has to come from PlayFabManager and show in the status
    // lines.
    const auto signUp = form.submit(&SignInUI::RegisterButton);
    showForm(scene, header("Register", backTo(scenes::mainMenu)), benefitsCard(services.online),
             column({.gap = 12},
                    titled("Display Name",
                           field("usernameInput", "3 to 20 letters and digits", signUp).bind(form.usernameInput)),
                    titled("Email", field("emailInput", "you@example.com", signUp).bind(form.emailInput)),
                    titled("Password",
                           masked(field("passwordInput", "At least 6 characters", signUp)).bind(form.passwordInput)),
                    statusLines(services.online),
                    textButton("Create Free Account", Emphasis::Primary)
                        .name("RegisterButton")
                        .bind(form.submitButton)
                        .onClick(signUp)),
             footer("Already have an account?", navButton("Login", "Log In", scenes::login)));
}

void buildResetPassword(Scene& scene, const Services& services) {
    auto& form = scene.create("Main").add<SignInUI>(services);
    const auto change = form.submit(&SignInUI::ChangePassword);
    // Two scenes lead here: the account screen, for a player who is logged in, and "Forgot
    // Password" on the login screen. The way back is picked once, as the scene is built, and does
    // not follow a later change.
    const std::string_view cameFrom = services.online.isLoggedIn() ? scenes::myAccount : scenes::login;
    showForm(
        scene, header("Reset Password", backTo(cameFrom)), recoveryCard(services.online),
        column(
            {.gap = look::gap},
            titled("Recovery Code", field("recoveryCodeInput", "From the email", change).bind(form.recoveryCodeInput)),
            titled("New Password",
                   masked(field("newPasswordInput", "At least 6 characters", change)).bind(form.newPasswordInput)),
            statusLines(services.online),
            textButton("Change Password", Emphasis::Primary)
                .name("ChangePassword")
                .bind(form.submitButton)
                .onClick(change)),
        footer("All done?", navButton("Login", "Log In", scenes::login)));
}

}  // namespace

// Only registers the builders. They keep a reference to `services`, which must live as long as the
// engine can open these scenes. Saved email and login state are read when a builder runs, not
// here.
void addSignInScenes(const Services& services) {
    Engine& engine = services.engine;
    engine.addScene(scenes::login, [&services](Scene& scene) { buildLogin(scene, services); });
    engine.addScene(scenes::registration, [&services](Scene& scene) { buildRegister(scene, services); });
    engine.addScene(scenes::resetPassword, [&services](Scene& scene) { buildResetPassword(scene, services); });
}

}  // namespace corvane
