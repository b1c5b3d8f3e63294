#pragma once

namespace corvane {

class DriverNames;
class Engine;
class EventData;
class GameData;
class Installation;
class ModData;
class PlayFabManager;
class Settings;

// What every screen may use. Game owns all of it, and it outlives every scene.
struct Services {
    Engine& engine;
    Settings& settings;
    const Installation& installation;
    ModData& mods;
    DriverNames& cars;
    GameData& gameData;
    EventData& events;
    PlayFabManager& online;  // for online/ and the layers that may include it
};

}  // namespace corvane
