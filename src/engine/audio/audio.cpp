/*
 * Loads clips by name and keeps a list of playbacks, which AudioSource adds to and removes from.
 * Each update takes over a sound card that has finished opening, then lets advance decide for each
 * playback whether it holds a mixer voice. The position in the clip lives in the voice while there
 * is one and in the playback otherwise; releaseVoice carries it back.
 */
#include "engine/audio/audio.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/resources.h"

namespace corvane {
namespace {

// 70 dB below full scale.
constexpr float quietestGain = 0.0003F;
// Enough that starting a sound does not allocate in the middle of a frame.
constexpr std::size_t expectedPlaybacks = 1024;

}  // namespace

Audio::Audio(AudioOutput output, const Resources& resources) : resources_(resources) {
    if (output == AudioOutput::SoundCard) opening_ = std::async(std::launch::async, Mixer::openSoundCard);
    if (output == AudioOutput::Loopback) mixer_ = Mixer::openLoopback();
    if (hasOutput()) playbacks_.reserve(expectedPlaybacks);
}

// Defined here because Mixer is incomplete in the header. If the sound card is still being opened,
// destroying the future waits for that to finish.
Audio::~Audio() = default;

const AudioClip* Audio::clip(std::string_view name) {
    if (!hasOutput()) return nullptr;
    auto entry = clips_.find(name);
    if (entry == clips_.end()) {
        const auto path = resources_.find(name, ".wav");
        // A failed load is remembered as an empty entry, so the disk is not asked again. Map
        // entries do not move, which keeps the returned pointers good.
        entry = clips_.emplace(name, path ? AudioClip::load(*path) : std::nullopt).first;
        if (entry->second && mixer_) mixer_->upload(*entry->second);
    }
    return entry->second ? &*entry->second : nullptr;
}

std::vector<const AudioClip*> Audio::numberedClips(std::string_view name) {
    std::vector<const AudioClip*> clips;
    while (const AudioClip* next = clip(fmt::format("{}{}", name, clips.size() + 1))) clips.push_back(next);
    return clips;
}

void Audio::update(float seconds) {
    adoptOpenedMixer();
    if (mixer_) mixer_->beginChanges(listener_, seconds);
    for (Playback& playback : playbacks_) advance(playback, seconds);
    if (mixer_) mixer_->endChanges();
    // advance just marks what has finished, because erasing inside the loop would upset the
    // iteration.
    std::erase_if(playbacks_, [](const Playback& playback) { return playback.finished; });
}

std::vector<float> Audio::render(float seconds) {
    return mixer_ ? mixer_->render(seconds) : std::vector<float>{};
}

// Voices go back to the mixer before the entries are erased; afterwards nothing would know which
// voices to release.
void Audio::stop(const AudioSource& source) {
    const auto ofSource = [&](const Playback& playback) { return playback.source == &source; };
    for (Playback& playback : playbacks_) {
        if (ofSource(playback)) releaseVoice(playback);
    }
    std::erase_if(playbacks_, ofSource);
}

bool Audio::isPlaying(const AudioSource& source) const {
    return std::ranges::find(playbacks_, &source, &Playback::source) != playbacks_.end();
}

void Audio::adoptOpenedMixer() {
    if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get leaves the future invalid, so this happens once. If no mixer came of it, hasOutput turns
    // false.
    mixer_ = opening_.get();
    if (!mixer_) logLine("No sound card: playing in silence");
}

void Audio::advance(Playback& playback, float seconds) {
    // A voice can only have come from mixer_, so the pointer is not null here.
    if (playback.voice && mixer_->hasEnded(*playback.voice)) {
        releaseVoice(playback);
        playback.finished = true;
        return;
    }

    const AudioSource& source = *playback.source;
    const Mixer::Sound sound{source.volume * playback.volumeScale, source.pitch, source.placement};
    const bool silenced = muted_ || !listener_.enabled || source.mute || source.paused;
    const bool heard = mixer_ && !silenced && sound.gain >= quietestGain && sound.pitch > 0;
    if (!heard) {
        releaseVoice(playback);
    } else if (playback.voice) {
        mixer_->adjust(*playback.voice, sound);
    } else {
        // The mixer may have no voice to give. The playback then keeps time below and tries again
        // at the next update.
        playback.voice = mixer_->start(*playback.clip, playback.loop, playback.seconds, sound);
    }

    if (playback.voice || source.paused) return;
    // At pitch 2, a frame of 0.02 s moves 0.04 s through the clip.
    if (sound.pitch > 0) playback.seconds += seconds * sound.pitch;
    if (playback.loop) {
        // A 3 s loop that reaches 3.2 s goes on from 0.2 s, an offset that a new voice can start
        // at.
        playback.seconds = std::fmod(playback.seconds, playback.clip->length());
    } else {
        playback.finished = playback.seconds >= playback.clip->length();
    }
}

void Audio::releaseVoice(Playback& playback) {
    if (!playback.voice) return;
    playback.seconds = mixer_->release(*playback.voice);
    playback.voice.reset();
}

}  // namespace corvane
