/*
 * Supplies small widgets that the online screens are put together from: a picture card, icon notes
 * and the status lines. The status lines alone change after they are built: a StatusLines
 * component on their column reads PlayFabManager and updates the two widgets in it.
 */
#include "online/screens/online_kit.h"

#include "online/play_fab_manager.h"

namespace corvane::ui {
namespace {

constexpr float reachabilitySeconds = 1;

class StatusLines : public Component {
public:
    StatusLines(const PlayFabManager& online, Label& messageText, Widget& offlineNote)
        : online_(online), messageText_(messageText), offlineNote_(offlineNote) {}

    void onStart() override {
        // The network is checked on a timer, once a second, while the status text is read on each
        // frame.
        every(reachabilitySeconds, [this] { offlineNote_.setActive(!online_.isReachable()); });
        // Sets the text, color and visibility at once, so the empty label does not wait for the
        // first frame to be hidden.
        onFrame();
    }

    void onFrame() override {
        const Color color = online_.statusIsFailure() ? look::bad : look::good;
        messageText_.setText(online_.errorMessageBuffer());
        messageText_.setColor(color.lighter(0.35F));
        messageText_.background = {.fill = look::surface.mixed(color, 0.14F), .radius = 8};
        messageText_.setActive(!messageText_.text().empty());
    }

private:
    const PlayFabManager& online_;
    Label& messageText_;
    Widget& offlineNote_;
};

}  // namespace

Node<Widget> artCard(std::string_view art, Node<Widget> body) {
    return column({.padding = 1}, picture(art, Fit::Cover).rounded(look::radius).minHeight(120).grow(),
                  std::move(body).padding({24, 18, 24, 22}))
        .background(look::panel);
}

Node<Widget> note(std::string_view iconName, std::string_view text, Color color) {
    return row({.gap = 12}, icon(iconName, 24, color), label(text, look::caption.colored(color).wrapped()).grow());
}

Node<Widget> statusLines(const PlayFabManager& online) {
    auto message = label("", look::body.sized(17).wrapped()).name("messageText").padding({14, 10});
    auto offline = note("cloud", "You are offline. Connect to the internet to use your account.", look::bad);
    // These refer to the widgets, not to the local nodes that hold them here. The column below
    // holds both widgets and the component that uses them.
    Label& messageText = *message;
    Widget& offlineNote = *offline;
    return column({.gap = 8}, message, offline).with<StatusLines>(online, messageText, offlineNote);
}

// Decided once, as the widget is built; nothing here updates it later.
Node<Widget> localAccountNote(const PlayFabManager& online) {
    return note("info", "This account lives on this device, and so does its cloud save.")
        .active(online.localOutbox().has_value());
}

}  // namespace corvane::ui
