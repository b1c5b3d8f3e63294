#pragma once

#include <string>

namespace corvane {

class EventData;
class Settings;

// What the main menu says of the backend's live values, as they are stored now.
struct LiveTexts {
    bool timeTrialIsLive = false;
    std::string timeTrial;
    std::string tournamentTitle;
    std::string tournament;
    std::string challenge;
    std::string versionNotice;
    std::string news;

    static LiveTexts read(const Settings& settings, EventData& events, bool isLatestVersion);
};

}  // namespace corvane
