/*
 * Answers race phrases with recorded commentary. Loading fills a map from phrase to clips, and a
 * request then plays a random one of them if the cooldown left by the previous line has run out.
 * That cooldown is counted in calls to update, so without a call each frame the commentator would
 * speak once and stay silent.
 */
#include "race/effects/commentary_manager.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "race/effects/sound_names.h"

namespace corvane {
namespace {

// The pause after a line is this many frames, and more for each whole second of the line.
constexpr int commsFreqGap = 120;
constexpr int framesPerSpokenSecond = 60;
constexpr float commentaryVolume = 0.85F;

struct ClipList {
    Phrase phrase;
    std::string_view name;
};

constexpr ClipList clipLists[] = {
    {Phrase::Start, "start"},
    {Phrase::GreenFlag, "greenFlag"},
    {Phrase::RestartFront, "restartFront"},
    {Phrase::RestartMiddle, "restartMiddle"},
    {Phrase::RestartBack, "restartBack"},
    {Phrase::LastLap, "whiteFlag"},
    {Phrase::LastLapLeader, "whiteFlagLeader"},
    {Phrase::Caution, "caution"},
    {Phrase::Crash, "crash"},
    {Phrase::BigCrash, "bigCrash"},
    {Phrase::Wallhit, "wallHit"},
    {Phrase::NewLeader, "newLeader"},
    {Phrase::LaneChange, "moveHigh"},
    {Phrase::AtTheBack, "atTheBack"},
    {Phrase::BumpDraft, "bumpDraft"},
    {Phrase::DraftTrain, "draftTrain"},
    {Phrase::NewSeason, "newSeason"},
    {Phrase::NoDraft, "noDraft"},
    {Phrase::Stuck, "stuck"},
};

}  // namespace

CommentaryLines CommentaryLines::load(Audio& audio) {
    CommentaryLines lines;
    for (const auto& [phrase, name] : clipLists) {
        lines.clips[phrase] = audio.numberedClips(fmt::format("{}{}", sounds::commentary, name));
    }
    return lines;
}

CommentaryManager::CommentaryManager(Audio& audio, CommentaryLines lines, Random& random)
    : audioSource_(audio), lines_(std::move(lines)), random_(random) {
    audioSource_.volume = commentaryVolume;
}

void CommentaryManager::commentate(Phrase phrase) {
    const auto list = lines_.clips.find(phrase);
    // A phrase that arrives during the cooldown is dropped, not queued. One without clips returns
    // before the cooldown is set, so it does not hold back the next phrase.
    if (cooldown_ != 0 || list == lines_.clips.end() || list->second.empty()) return;

    const AudioClip* line = random_.pick(list->second);
    // A line of 2.7 seconds counts as 2, which gives 120 + 60 * 2 = 240 frames from its start.
    cooldown_ = commsFreqGap + framesPerSpokenSecond * truncateToInt(line->length());
    if (!audioSource_.isPlaying()) audioSource_.playOneShot(line);
}

void CommentaryManager::update() {
    // Stopping at 0 matters, because commentate takes any other value for a running cooldown.
    cooldown_ = std::max(cooldown_ - 1, 0);
}

}  // namespace corvane
