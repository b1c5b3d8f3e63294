#pragma once

namespace corvane {

class AlertManager;
class Label;
class Scene;
class Widget;
struct Services;

// The parts of the main menu that change while it is open. The scene owns them.
struct MainMenuView {
    AlertManager* alerts = nullptr;
    Widget* timeTrialTile = nullptr;
    Widget* timeTrialLiveTag = nullptr;
    Label* timeTrialDesc = nullptr;
    Label* tournamentTitle = nullptr;
    Label* tournamentDesc = nullptr;
    Label* liveChallenge = nullptr;
    Label* versionNotice = nullptr;
    Widget* newsStrip = nullptr;
    Label* latestNews = nullptr;
};

// Shows the player's level, calendar and account as they are stored now.
MainMenuView layOutMainMenu(Scene& scene, const Services& services);

}  // namespace corvane
