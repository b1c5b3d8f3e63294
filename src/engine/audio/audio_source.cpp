/*
 * Hands playbacks to Audio marked with this source's address, by which they are later found and
 * stopped.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/numbers.h"

namespace corvane {

void AudioSource::playLoop(const AudioClip* clip, float from) {
    // Comes before the null check, so a null clip still ends what was playing.
    stop();
    if (clip) audio_.start({.source = this, .clip = clip, .loop = true, .seconds = clamp01(from) * clip->length()});
}

void AudioSource::playOneShot(const AudioClip* clip, float volumeScale) {
    if (clip) audio_.start({.source = this, .clip = clip, .volumeScale = volumeScale});
}

void AudioSource::stop() {
    audio_.stop(*this);
}

bool AudioSource::isPlaying() const {
    return !paused && audio_.isPlaying(*this);
}

}  // namespace corvane
