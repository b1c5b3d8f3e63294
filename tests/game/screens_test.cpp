#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "support/play.h"

namespace corvane {
namespace {

using Screens = test::Play;

TEST_F(Screens, NoTextIsCutAndEveryScreenHasAWayOnAtAnyWindowShape) {
    for (const Screen size : {Screen{1280, 720}, {2340, 1080}, {1024, 768}, {800, 360}, {3840, 2160}}) {
        game->engine().resize(size);
        for (const std::string& name : game->engine().sceneNames()) {
            if (name.find('/') == std::string::npos) continue;
            SCOPED_TRACE(name + " at " + std::to_string(size.width));
            game->open(name);
            EXPECT_FALSE(game->controls().empty());
            forEachVisible(game->engine().scene().ui().root(), [](Widget& widget) {
                if (auto* label = dynamic_cast<Label*>(&widget)) {
                    EXPECT_FALSE(label->typeset().cutShort) << label->text();
                }
            });
        }
    }
}

}  // namespace
}  // namespace corvane
