#pragma once

namespace corvane {

class DriverNames;
class Engine;
class EventData;
class GameData;
class Installation;
class ModData;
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
};

}  // namespace corvane
