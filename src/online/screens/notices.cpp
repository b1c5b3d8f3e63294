/*
 * Shows one waiting notice in the open scene's popup. The notice is taken only once a free popup
 * is found, so that until then it stays with PlayFabManager.
 */
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "online/play_fab_manager.h"
#include "online/screens/online_screens.h"
#include "ui_kit/alert_manager.h"
#include "ui_kit/services.h"

namespace corvane {

void showNextNotice(const Services& services) {
    if (!services.online.hasNotice()) return;
    AlertManager* alerts = services.engine.scene().findComponent<AlertManager>();
    if (!alerts || alerts->showing()) return;
    const Notice notice = services.online.takeNotice();
    alerts->showPopup(notice.title, notice.text, notice.picture);
}

}  // namespace corvane
