#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class DriverNames;

// Makes the button that carries it open a scene or a web link, unless the button has an onClick of its own.
class MenuButton : public Component {
public:
    explicit MenuButton(std::string_view sceneName, std::string_view urlName = {})
        : SceneName(sceneName), URLName(urlName) {}

    void onCreate() override;

    void loadScene();
    // Goes on with the season that an earlier release has stored, when the championship hub has that season to show
    // with one of its cars; else forgets that season and goes to the series selection.
    void loadInProgressChampionship(const DriverNames& cars);

    std::string SceneName;
    std::string URLName;  // goes before the scene
};

}  // namespace corvane
