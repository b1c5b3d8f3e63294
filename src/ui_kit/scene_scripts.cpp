/*
 * Small components that each make one change to the object carrying them, most of them once in
 * onStart.
 */
#include "ui_kit/scene_scripts.h"

#include "engine/core/version.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "save/settings.h"
#include "ui_kit/ui_animate.h"

namespace corvane {

void ConditionalHide::onStart() {
    // Checked only here, so a text stored later does not bring the object back.
    if (settings_.get(param_).empty()) object().setActive(false);
}

void UIImageDeclip::onStart() {
    object().transform.position.z -= 1;
}

void TextureScaling::onStart() {
    if (auto* picture = dynamic_cast<Picture*>(&object())) picture->fit = Fit::Stretch;
}

void CommonUI::closeUIPanel() {
    // Only shrinks the panel; the object stays in the scene.
    object().get<UIAnimate>()->scaleOut();
}

void GameVersion::onStart() {
    if (auto* label = dynamic_cast<Label*>(&object())) label->setText(std::string("v").append(applicationVersion()));
}

}  // namespace corvane
