/*
 * Builds the account scene: a profile panel with saved totals and account actions, beside a panel
 * with the player's records. The MyAccountGUI component is created first, and the panel builders
 * then bind its public pointers, which its methods use without a null check. A tab goes through
 * showRecords to BoardView::load, while the account actions go to PlayFabManager and lead on to
 * another scene. The name, email and totals are read from the settings once, as the panel is
 * built.
 */
#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "online/play_fab_manager.h"
#include "online/screens/board_view.h"
#include "online/screens/online_kit.h"
#include "online/screens/online_screens.h"
#include "save/keys/online.h"
#include "save/keys/player.h"
#include "save/settings.h"
#include "ui_kit/scene_names.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

using namespace ui;

class MyAccountGUI : public Component {
public:
    explicit MyAccountGUI(const Services& services) : online_(services.online), settings_(services.settings) {}

    void onStart() override { showRecords(mostWinsStatistic); }
    // Asked on each frame, because the need for a password can arise or pass while the scene is
    // open.
    void onFrame() override { signInAgain->setActive(online_.needsPassword()); }

    void showRecords(std::string_view statistic) {
        // Sets both tabs on each call, so the one chosen before goes back to the plain look
        // without anyone having to remember it.
        const auto mark = [](Button* tab, bool chosen) { tab->background = chosen ? chosenTab() : look::plainButton; };
        mark(winsTab, statistic == mostWinsStatistic);
        mark(startsTab, statistic == mostStartsStatistic);
        // Switching tabs while a board is still loading is fine: the view drops the answer to the
        // earlier load, so wins cannot appear under the starts tab.
        records->load(recordBoard(statistic));
    }

    // Leaves for the main menu at once, without waiting for an answer as the two operations below
    // do.
    void Logout() {
        online_.Logout();
        engine().loadScene(scenes::mainMenu);
    }

    // Uses the saved email, as this scene has no field for it. The next scene, where the recovery
    // code is entered, opens from the callback.
    void ResetPassword() { online_.ResetPassword(settings_.get(keys::playerEmail), thenOpen(scenes::resetPassword)); }

    void DeleteAccount() { online_.DeleteAccount(thenOpen(scenes::mainMenu)); }

    BoardView* records = nullptr;
    Button* winsTab = nullptr;
    Button* startsTab = nullptr;
    Widget* signInAgain = nullptr;

private:
    static BoxStyle chosenTab() {
        BoxStyle style = look::markedRow;
        style.slant = look::slant;
        return style;
    }

    // The guard ties the callback to this component, so an answer that comes after the player has
    // left does not pull them to another scene. `scene` is kept as a view until then, so its text
    // must outlive the request; the callers pass scene name constants.
    PlayFabManager::OnSuccess thenOpen(std::string_view scene) {
        return lifetime().guard([this, scene] { engine().loadScene(scene); });
    }

    PlayFabManager& online_;
    const Settings& settings_;
};

Node<Widget> identity(const Settings& settings) {
    // The radius is half of the size, 42 of 84, which makes the badge a circle.
    constexpr float badgeSize = 84;
    return row({.gap = 20},
               stack(icon("user", 50, look::inkOnAccent))
                   .size(badgeSize, badgeSize)
                   .background({.fill = look::accent.lighter(0.15F), .fadeTo = look::accent, .radius = badgeSize / 2}),
               column({.justify = Align::Center},
                      label(settings.get(keys::playerUsername), look::strong.sized(34)).name("playerName"),
                      label(settings.get(keys::playerEmail), look::caption.sized(18)))
                   .grow());
}

// Title and value share one label: a value of 12 under "Total Wins" reads "Total Wins - 12".
Node<Widget> total(std::string name, std::string_view iconName, std::string_view title, int value) {
    return row({.gap = look::gap, .padding = {20, 8}}, icon(iconName, 40, look::accent),
               label(fmt::format("{} - {}", title, value), look::heading.sized(38)).name(std::move(name)).grow())
        .minHeight(48)
        .grow()
        .background(look::listRow);
}

Node<Widget> profilePanel(const Services& services, MyAccountGUI& account) {
    const Settings& settings = services.settings;
    auto signInAgain =
        row({.gap = look::gap}, note("lock", "This device needs your password again.", look::accent).grow(),
            navButton("Login", "Sign In", scenes::login, Emphasis::Primary));
    // The click handlers below outlive this call. They may use `account`, which refers to a
    // component of the scene, but a local of this function captured by [&] would be gone by the
    // time of a tap.
    return panel(
        scroll(column({.gap = 10}, identity(settings).margin({0, 0, 0, 6}),
                      total("totalStarts", "flag", "Total Starts", settings.get(keys::totalStarts)),
                      total("totalWins", "trophy", "Total Wins", settings.get(keys::totalWins)),
                      total("garageValue", "garage", "Garage Value", settings.get(keys::garageValue))))
            .grow(),
        localAccountNote(services.online), statusLines(services.online),
        std::move(signInAgain).bind(account.signInAgain).active(false),
        note("trash", "Deleting is immediate. The progress on this device stays."),
        row({.gap = 8},
            textButton("Change Password").name("ResetPassword").onClick([&] { account.ResetPassword(); }).grow(),
            textButton("Delete Account", Emphasis::Danger)
                .name("DeleteAccount")
                .onClick([&] { account.DeleteAccount(); })
                .grow()));
}

Node<Widget> recordsPanel(const Services& services, MyAccountGUI& account) {
    // The button takes its name from the statistic, and its handler keeps only a view of it, so
    // `statistic` must be text that lasts as long as the button, such as the two constants used
    // below.
    const auto tab = [&account](std::string_view caption, std::string_view statistic) {
        return textButton(caption).name(std::string(statistic)).onClick([&account, statistic] {
            account.showRecords(statistic);
        });
    };
    return panel(
        row({.gap = 4}, sectionTitle("All Time").grow(), tab("Most Wins", mostWinsStatistic).bind(account.winsTab),
            tab("Most Starts", mostStartsStatistic).bind(account.startsTab)),
        BoardView::make(services.online, "Races", BoardView::OwnRow::Above, account.records).grow());
}

}  // namespace

void addMyAccountScene(const Services& services) {
    // The builder holds a reference to `services`, which must therefore live as long as the engine
    // can open this scene.
    services.engine.addScene(scenes::myAccount, [&services](Scene& scene) {
        // Created before the panels because they bind their buttons, the sign-in row and the board
        // to it, and their handlers call it.
        auto& account = scene.create("Main").add<MyAccountGUI>(services);
        showScreen(
            scene,
            header("My Account", backTo(scenes::mainMenu))
                .holding(textButton("Log Out").name("Logout").onClick([&account] { account.Logout(); })),
            row({.gap = look::gap}, profilePanel(services, account).grow(), recordsPanel(services, account).grow()));
    });
}

}  // namespace corvane
