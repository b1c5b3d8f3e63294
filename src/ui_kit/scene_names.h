/*
 * Gives each menu scene's path one shared constant, so that callers such as MenuButton need not
 * repeat the text. The views point at string literals and stay valid for the whole run, so they
 * can be stored freely. The compiler checks the constant's name but not the path behind it.
 */
#pragma once

#include <string_view>

// Every screen. A race's scene is named by its circuit's code name instead.
namespace corvane::scenes {

inline constexpr std::string_view mainMenu = "Menus/MainMenu";
inline constexpr std::string_view settings = "Menus/Settings";

inline constexpr std::string_view garage = "Menus/Garage";
inline constexpr std::string_view paintBooth = "Menus/PaintBooth";
inline constexpr std::string_view store = "Menus/Store";
inline constexpr std::string_view prizeCollection = "Menus/PrizeCollection";
inline constexpr std::string_view classicPrize = "Menus/ClassicPrize";

inline constexpr std::string_view mods = "Menus/Mods";
inline constexpr std::string_view circuitEditor = "Menus/CircuitEditor";
inline constexpr std::string_view carEditor = "Menus/CarEditor";
inline constexpr std::string_view draftSettings = "Menus/DraftSettings";

// Where MenuButton::loadInProgressChampionship goes when the stored season cannot be resumed.
inline constexpr std::string_view seriesSelect = "Menus/SeriesSelect";
inline constexpr std::string_view trackSelect = "Menus/TrackSelect";
// Opened by MenuButton::loadInProgressChampionship only after the championship's car has been
// copied to the keys of the current race.
inline constexpr std::string_view championshipHub = "Menus/ChampionshipHub";
inline constexpr std::string_view raceResults = "Menus/RaceResults";
inline constexpr std::string_view raceRewards = "Menus/RaceRewards";

// The climb's scenes lie one folder deeper than the other menus.
inline constexpr std::string_view climbNew = "Menus/TheClimb/ClimbNew";
inline constexpr std::string_view climbHub = "Menus/TheClimb/ClimbHub";

inline constexpr std::string_view events = "Menus/Events";
inline constexpr std::string_view challenges = "Menus/Challenges";

inline constexpr std::string_view login = "Menus/Login";
// The path ends in "Register", so a path cannot be derived from its constant's name.
inline constexpr std::string_view registration = "Menus/Register";
// Lies under "Levels/", so code must not assume that every screen's path starts with "Menus/".
inline constexpr std::string_view myAccount = "Levels/MyAccount";
inline constexpr std::string_view resetPassword = "Menus/ResetPassword";
inline constexpr std::string_view eventLeaderboard = "Menus/EventLeaderboard";
inline constexpr std::string_view leaderboard = "Menus/Leaderboard";
inline constexpr std::string_view timeTrial = "Menus/TimeTrial";
inline constexpr std::string_view tournament = "Menus/Tournament";

}  // namespace corvane::scenes
