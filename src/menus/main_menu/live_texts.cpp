/*
 * Turns stored live values into the sentences of the main menu. LiveTexts::read() asks a helper
 * each for the time trial, the tournament and the challenge, and takes the title, the news and the
 * version from the settings directly. The order of the tests in a helper decides which message
 * wins when several fit.
 */
#include "menus/main_menu/live_texts.h"

#include <fmt/core.h>

#include "rules/event_data.h"
#include "rules/live_time_trial.h"
#include "save/keys/online.h"
#include "save/settings.h"

namespace corvane {
namespace {

std::string invitation(std::string_view feature) {
    return fmt::format("Register a free account to use the online features of the game. This includes {}!", feature);
}

std::string timeTrialText(const Settings& settings, bool isLatestVersion) {
    const LiveTimeTrial trial = LiveTimeTrial::read(settings);
    if (trial.isRunning()) {
        return fmt::format(
            "Set your fastest lap at {} in any race series with an official Cup car this week to enter. "
            "Top 5 win prizes!",
            trial.circuit);
    }
    // A trial that is not running but still has a circuit is taken as ended. Both messages about a
    // trial come before the test for an account, so players without one see them too.
    if (!trial.circuit.empty()) {
        return fmt::format("The {} Time Trial has ended. Check the results here to see your ranking!", trial.circuit);
    }
    if (!settings.has(keys::playerUsername))
        return invitation("the weekly Time Trial leaderboard, and live Challenges");
    return isLatestVersion ? "There is No Active Time Trial" : tooOldForLiveTimeTrial(settings);
}

std::string tournamentText(const Settings& settings) {
    if (!settings.get(keys::eventTournament).empty()) {
        return "Take on the Live Time Trial throughout this tournament to score points!";
    }
    if (settings.has(keys::playerUsername)) return "There is currently no active Tournament.";
    return invitation("upcoming online Tournaments");
}

std::string challengeText(const Settings& settings, EventData& events) {
    const std::string moment = settings.get(keys::momentName);
    // A moment that the events do not list is none.
    if (events.hasLiveMoment()) return "Live Moments Challenge\n" + moment;
    // A live moment takes precedence over a special event, and with neither the text is empty.
    if (settings.get(keys::specialEvent).empty()) return {};
    const WeeklyEvent* special = events.findEvent(specialEventNumber);
    // An event that is not found leaves the second line empty.
    return fmt::format("Special Event\n{}", special ? special->name : "");
}

}  // namespace

LiveTexts LiveTexts::read(const Settings& settings, EventData& events, bool isLatestVersion) {
    return {.timeTrialIsLive = LiveTimeTrial::read(settings).isRunning(),
            .timeTrial = timeTrialText(settings, isLatestVersion),
            .tournamentTitle = settings.get(keys::eventTournament),
            .tournament = tournamentText(settings),
            .challenge = challengeText(settings, events),
            .versionNotice = isLatestVersion ? "" : "Latest Is v" + settings.get(keys::latestVersion),
            .news = settings.get(keys::messageAlert)};
}

}  // namespace corvane
