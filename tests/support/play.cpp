/*
 * Restarts the game under test and answers what its screen shows at the moment of the call.
 */
#include "support/play.h"

namespace corvane::test {

void Play::restart() {
    // Time goes on from where the old game left it. On the first call, from the constructor, there
    // is none.
    if (game) options.now = game->platform().now();
    // Without this the assignment would build the new game while the old one still had the data
    // folder.
    game.reset();
    game = std::make_unique<playtest::Driver>(options);
}

bool Play::shows(std::string_view text, std::string_view within) const {
    return std::ranges::count(game->texts(within), text) > 0;
}

bool Play::mentions(std::string_view fragment, std::string_view within) const {
    return std::ranges::any_of(game->texts(within),
                               [&](const std::string& text) { return text.find(fragment) != std::string::npos; });
}

bool Play::offers(std::string_view target) const {
    return std::ranges::any_of(game->controls(), [&](const playtest::Control& control) {
        return control.name == target || control.caption == target;
    });
}

void Play::dismissAlert() {
    if (offers("CloseAlert")) game->tap("CloseAlert");
}

}  // namespace corvane::test
