/*
 * Holds the table of the player's options and writes their defaults to the settings. Each entry
 * ties a slider to a key, its captions and its default, and allOptions hands the table out for
 * building the controls. The entry's Stored value decides when the default is written:
 * storeFirstRunOptions overwrites, while InitialiseSettings fills gaps. An OnChange entry is
 * written by neither.
 */
#include "menus/settings/options.h"

#include "save/keys/player.h"
#include "save/settings.h"

namespace corvane {
namespace {

// The order of captions is part of the save format, because a position is what gets stored. With
// first = 1, "Far" is 1, "Mid" is 2 and "Close" is 3.
constexpr std::string_view mutedOrOn[] = {"Muted", "On"};
constexpr std::string_view offOrOn[] = {"Off", "On"};
constexpr std::string_view distances[] = {"Far", "Mid", "Close"};
constexpr std::string_view cautions[] = {"Off", "Less", "More"};
constexpr std::string_view frameRates[] = {"Low", "High", "Max"};
// The stored values are 1, 2 and 3, not the attempts shown: the default 2 reads as "3".
constexpr std::string_view attempts[] = {"1", "3", "5"};
constexpr std::string_view steerings[] = {"Fixed", "Free"};

// clang-format off
constexpr Option options[] = {
    {.slider = "audioSlider", .title = "Audio", .hint = "Every sound in the game", .icon = "sound",
     .key = keys::audioOn, .captions = mutedOrOn, .standard = 1},
    {.slider = "commentarySlider", .title = "Commentary", .hint = "The voice in your ear", .icon = "helmet",
     .key = keys::commsOn, .captions = mutedOrOn, .standard = 1},
    {.slider = "cameraRotateSlider", .title = "Camera Rotation", .hint = "Turn with the corners", .icon = "restart",
     .key = keys::cameraRotate, .captions = offOrOn, .standard = 1},
    {.slider = "cameraZoomSlider", .title = "Camera Zoom", .hint = "Distance from your car", .icon = "camera",
     .key = keys::cameraZoom, .first = 1, .captions = distances, .standard = 1},
    {.slider = "cautionsSlider", .title = "Cautions", .hint = "How often the field wrecks", .icon = "flag",
     .key = keys::wreckFreq, .first = 1, .captions = cautions, .standard = 2},
    {.slider = "qualitySlider", .title = "Frame Rate", .hint = "30, 60 or 120 a second", .icon = "gauge",
     .key = keys::fpsLimit, .first = 1, .captions = frameRates, .standard = 2},
    {.slider = "overtimeSlider", .title = "Max Overtime", .hint = "Attempts at a finish", .icon = "laps",
     .key = keys::maxOvertime, .first = 1, .captions = attempts, .standard = 2, .stored = Option::Stored::OnChange},
    {.slider = "steeringSlider", .title = "Steering", .hint = "Lane by lane, or freely", .icon = "road",
     .key = keys::steeringType, .captions = steerings, .standard = 0, .stored = Option::Stored::OnOpeningSettings},
};
// clang-format on

}  // namespace

// The table has static storage, so references to its entries may be kept.
std::span<const Option> allOptions() {
    return options;
}

// Overwrites what is stored, so a second call would reset these options.
void storeFirstRunOptions(Settings& settings) {
    for (const Option& option : options) {
        if (option.stored == Option::Stored::OnFirstRun) settings.set(option.key, option.standard);
    }
}

// Keeps choices already made, and so may run each time the settings open.
void InitialiseSettings(Settings& settings) {
    for (const Option& option : options) {
        if (option.stored != Option::Stored::OnChange) settings.setIfMissing(option.key, option.standard);
    }
}

}  // namespace corvane
