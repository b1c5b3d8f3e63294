/*
 * Queues each kind of save trouble and shows the front of the queue in a popup, one at a time. An
 * entry leaves the queue only when its popup is closed, so a popup lost with its scene is shown
 * again.
 */
#include "game/save_notice.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/kit.h"

namespace corvane {

void SaveNotice::update() {
    // Trouble that is still waiting is not queued twice: a full disk reported on a hundred frames
    // makes one popup. Once closed, the same kind can be queued again.
    if (const auto trouble = save_.takeTrouble(); trouble && std::ranges::count(untold_, *trouble) == 0) {
        untold_.push_back(*trouble);
    }
    if (!untold_.empty() && !popup_ && engine_.scene().findComponent<AlertManager>()) show(untold_.front());
}

void SaveNotice::show(SaveFile::Trouble trouble) {
    using namespace ui;
    const bool damaged = trouble == SaveFile::Trouble::Damaged;
    const char* title = damaged ? "Damaged Save" : "Cannot Save";
    const char* text = damaged
                           ? "Your save could not be read, so the game has started afresh. The damaged save has not "
                             "been deleted: it is set aside in this folder."
                           : "Your progress cannot be saved just now. The disk may be full, or this folder "
                             "read-only. You can play on: everything is saved as soon as it can be.";
    // New trouble is added at the back, so the front is still the one on show. The popup holds
    // this callback, so destroying it comes last.
    const auto close = [this] {
        untold_.pop_front();
        popup_->destroy();
    };
    auto body = column({.gap = look::gap}, label(text, look::body.wrapped()),
                       label(engine_.dataFolder().string(), look::caption.wrapped()).padding(14).background(look::well),
                       okButton(close));
    popup_ = &engine_.scene().ui().overlay().append(
        dialog(title, 780, std::move(body), "CloseSaveNotice", close).name("SaveNotice"));
}

}  // namespace corvane
