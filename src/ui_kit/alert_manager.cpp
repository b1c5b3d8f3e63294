/*
 * Builds a scene's alert popup in the overlay and shows or hides it through UIAnimate. addTo()
 * creates the widgets, binds them to the manager's pointers and leaves the popup hidden;
 * showPopup() and hidePopup() use those pointers unchecked, so a manager has to be made through
 * addTo(). showPopup() fills in the texts, the bar and the picture, and hidePopup() clears or
 * conceals them for the next alert. PromptManager shows and hides panels that were built
 * elsewhere.
 */
#include "ui_kit/alert_manager.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "ui_kit/kit.h"
#include "ui_kit/ui_animate.h"

namespace corvane {
namespace {

constexpr float barHeight = 25;

UIAnimate& animationOf(Object& object) {
    // The pointer is not checked, so each object passed in must carry a UIAnimate.
    return *object.get<UIAnimate>();
}

}  // namespace

AlertManager& AlertManager::addTo(Scene& scene) {
    using namespace ui;
    Widget& popup = scene.ui().overlay().append(stack().name("AlertPopup").with<UIAnimate>());
    auto& alerts = popup.add<AlertManager>();
    // Shared by the OK button and the dialog's close control. The reference holds because the
    // manager sits on the popup that contains them both.
    const auto hide = [&alerts] { alerts.hidePopup(); };

    auto bar = stack(box({.fill = look::accent.darker(0.25F), .radius = 5})
                         .name("AlertProgress")
                         .bind(alerts.alertProgress_)
                         .place(Align::Start, Align::Stretch),
                     label("", look::figure.sized(19).centered()).name("AlertLabel").bind(alerts.alertLabel_))
                   .name("AlertProgressBar")
                   .bind(alerts.alertProgressBar_)
                   .size(barWidth, barHeight)
                   .place(Align::Start, Align::Center)
                   .background({.fill = look::ground, .radius = 5})
                   .with<UIAnimate>(UIAnimate::Options{.animOffset = 10});
    auto message = column(
        {.gap = look::gap, .padding = {0, 0, 8, 0}, .justify = Align::Center},
        label("", look::body.sized(22).wrapped()).name("AlertText").bind(alerts.alertText_).with<UIAnimate>(), bar);
    auto body =
        column({.gap = 20},
               row({.gap = 24}, picture().name("AlertImage").bind(alerts.alertImage_).size(230, 150).with<UIAnimate>(),
                   scroll(std::move(message)).grow())
                   .minHeight(90),
               okButton(hide));

    popup.append(dialog("", 780, std::move(body), "CloseAlert", hide));
    // dialog() makes the title itself, so it is looked up by the dialog's name for it and not
    // bound like the other parts. The search has to come before the renaming.
    alerts.alertTitle_ = popup.find<Label>("DialogTitle");
    alerts.alertTitle_->name = "AlertTitle";
    // Comes last, because hidePopup() writes through the title, text, picture and bar pointers set
    // above.
    alerts.hidePopup();
    return alerts;
}

void AlertManager::showPopup(std::string_view title, std::string_view content, std::string_view image, bool progress,
                             int progressCurrent, int progressTarget, TexturePtr rawImage) {
    alertTitle_->setText(title);
    alertText_->setText(content);
    if (content.empty()) return;

    if (progress) {
        showProgress(progressCurrent, progressTarget);
    } else {
        conceal(*alertProgressBar_);
    }
    auto& popup = static_cast<Widget&>(object());
    // Puts the popup in front of anything added to the overlay since it was last shown.
    scene().ui().overlay().moveToEnd(popup);
    animationOf(popup).show();

    if (rawImage || !image.empty()) {
        if (rawImage) {
            alertImage_->setTexture(std::move(rawImage));
        } else {
            alertImage_->setResource(std::string(image));
        }
        // A resource that yields no texture switches the picture off, so the text gets its room.
        alertImage_->setActive(alertImage_->texture() != nullptr);
        animationOf(*alertImage_).scaleIn();
    }
    animationOf(*alertText_).scaleIn();
}

void AlertManager::showProgress(int current, int target) {
    alertLabel_->setText(fmt::format("{}/{}", current, target));
    alertProgress_->editPlacement().width = static_cast<float>(progressWidth(current, target));
    alertProgressBar_->setActive(true);
    animationOf(*alertProgressBar_).scaleIn();
}

int AlertManager::progressWidth(int current, int target) {
    // At least 1, so that a target of zero or less cannot divide by zero. The step is a whole
    // number of pixels: a target of 10 gives 330 / 10 = 33.
    const std::int64_t step = barWidth / std::max(target, 1);
    // With that step, 5 of 10 gives 5 * 33 + 1 = 166, and 10 of 10 gives 331, cut to 330. The
    // 64-bit step keeps the product from overflowing, and a negative count ends at 0.
    return static_cast<int>(std::clamp<std::int64_t>(current * step + 1, 0, barWidth));
}

void AlertManager::hidePopup() {
    alertTitle_->setText("Waiting..");
    alertText_->setText("");
    alertImage_->setTexture(nullptr);
    conceal(*alertImage_);
    conceal(*alertProgressBar_);
    animationOf(*alertText_).hide();
    animationOf(object()).hide();
}

// The picture and the bar also give up their room.
void AlertManager::conceal(Widget& part) {
    // Cancelled before hiding, so that no tween on the part goes on changing it afterwards.
    scene().tweens().cancel(part);
    animationOf(part).hide();
    part.setActive(false);
}

bool AlertManager::showing() const {
    // Judged by the scale and not by a flag, so a popup in mid-animation counts as showing while
    // its width is above zero.
    return object().transform.scale.x > 0;
}

void PromptManager::showPopup(Object& prompt) {
    // Only the latest prompt is remembered, and hidePopup() acts on that one alone.
    promptPopup_ = &prompt;
    animationOf(prompt).show();
}

void PromptManager::hidePopup() {
    if (promptPopup_) animationOf(*promptPopup_).hide();
}

}  // namespace corvane
