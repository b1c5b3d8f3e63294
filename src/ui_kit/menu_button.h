#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class Settings;

// Makes the button that carries it open a scene or a web link, unless the button has an onClick of its own.
class MenuButton : public Component {
public:
    explicit MenuButton(std::string_view sceneName, std::string_view urlName = {})
        : SceneName(sceneName), URLName(urlName) {}

    void onCreate() override;

    void loadScene();
    // Goes on with the season that an earlier release has stored, or else to the series selection.
    void loadInProgressChampionship(Settings& settings);

    std::string SceneName;
    std::string URLName;  // goes before the scene
};

// Picks the car of the season that an earlier release has stored, and opens the championship hub.
void resumeStoredChampionship(Engine& engine, Settings& settings);

}  // namespace corvane
