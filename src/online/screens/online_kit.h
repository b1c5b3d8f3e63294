#pragma once

#include "ui_kit/kit.h"

namespace corvane {
class PlayFabManager;
}

// The pieces that the online screens share.
namespace corvane::ui {

// A panel with a picture across its top.
Node<Widget> artCard(std::string_view art, Node<Widget> body);

// A small paragraph behind an icon.
Node<Widget> note(std::string_view icon, std::string_view text, Color color = look::mutedInk);

// Follows the backend's status text, as the label "messageText", and says so while there is no network. It takes no
// room while there is nothing to say.
Node<Widget> statusLines(const PlayFabManager& online);

// Tells the player that the account is kept on this device; inactive when it is not.
Node<Widget> localAccountNote(const PlayFabManager& online);

}  // namespace corvane::ui
