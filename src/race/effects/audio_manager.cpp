/*
 * Loads the takes of each effect and plays one at random on request.
 */
#include "race/effects/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "race/effects/sound_names.h"

namespace corvane {

SfxClips SfxClips::load(Audio& audio) {
    // playSfx uses the enum's value as an index, so this order must match Sfx.
    return {{audio.numberedClips(sounds::skid), audio.numberedClips(sounds::scrape),
             audio.numberedClips(sounds::impact), audio.numberedClips(sounds::gearShift),
             audio.numberedClips(sounds::grass)}};
}

void AudioManager::playSfx(Sfx effect, float volume) {
    const auto& takes = clips_.takes[static_cast<std::size_t>(effect)];
    if (!takes.empty()) source_.playOneShot(random_.pick(takes), volume);
}

}  // namespace corvane
