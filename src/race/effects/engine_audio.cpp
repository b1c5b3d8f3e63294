/*
 * Plays one engine as two banks of looping recordings, one for on the throttle and one for off it.
 * Each update splits the volume between the banks by load, and within a bank between the
 * recordings nearest to the engine's speed, which are then pitched to match it. Shift and start
 * sounds go through a separate one-shot source, whose placement the loops copy, so a new position
 * reaches them at the next update.
 */
#include "race/effects/engine_audio.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"

namespace corvane {
namespace {

std::vector<EngineLayer> loadLayers(Audio& audio, std::string_view bank) {
    std::vector<EngineLayer> layers;
    for (const int rpm : sounds::engineLayerRpms) {
        const AudioClip* clip = audio.clip(fmt::format("{}{}", bank, rpm));
        // A missing recording is left out, and its neighbours then fade straight into each other
        // across the gap.
        if (clip) layers.push_back({clip, static_cast<float>(rpm)});
    }
    return layers;
}

}  // namespace

EngineSoundSet EngineSoundSet::load(Audio& audio) {
    return {.onLayers = loadLayers(audio, sounds::engineOn),
            .offLayers = loadLayers(audio, sounds::engineOff),
            .shiftClips = audio.numberedClips(sounds::engineShift),
            .startClip = audio.clip(sounds::engineStart)};
}

float layerWeight(std::span<const EngineLayer> layers, std::size_t index, float rpm) {
    const float centre = layers[index].centerRpm;
    if (rpm == centre) return 1;
    const bool below = rpm < centre;
    // Beyond the first or last recording there is no neighbour to share with, so the end one plays
    // in full.
    if (below ? index == 0 : index + 1 == layers.size()) return 1;
    // With centres at 4000 and 6000, a speed of 4500 gives the lower layer 0.75 and the upper
    // 0.25.
    return inverseLerp(layers[below ? index - 1 : index + 1].centerRpm, centre, rpm);
}

float layerPitch(const EngineLayer& layer, float rpm, const EngineAudioSettings& settings) {
    // A negative speed counts as 0, since a negative base with a fractional power would give NaN.
    const float ratio = layer.centerRpm > 1 ? std::max(rpm, 0.0F) / layer.centerRpm : 1;
    const float pitch = std::pow(ratio, settings.pitchExaggeration);
    return settings.basePitch * std::clamp(pitch, settings.minPitch, settings.maxPitch);
}

EngineAudio::EngineAudio(Audio& audio, const EngineSoundSet& soundSet, Random& random,
                         const EngineAudioSettings& settings)
    : settings(settings),
      random_(random),
      onBank_(audio, soundSet.onLayers, random),
      offBank_(audio, soundSet.offLayers, random),
      shiftClips_(soundSet.shiftClips),
      oneShot_(audio) {
    // Must come before the start clip, so that the source already has its blend and range when it
    // plays.
    place(Vec3{0}, Vec3{0});
    if (settings.startVolume > 0) oneShot_.playOneShot(soundSet.startClip, settings.startVolume);
}

void EngineAudio::SetAudible(bool audible) {
    if (audible == audible_) return;
    audible_ = audible;
    onBank_.setPaused(!audible);
    offBank_.setPaused(!audible);
}

void EngineAudio::place(Vec3 position, Vec3 velocity) {
    oneShot_.placement = {position, velocity, settings.spatialBlend, settings.dopplerLevel, settings.maxDistance};
}

void EngineAudio::update(const IEngineRevProvider& revs, float dt) {
    // Shifts made while the engine is not audible are passed over, not played later.
    if (!audible_ || (!onBank_.valid() && !offBank_.valid())) return;

    const float load = clamp01(revs.Load01());
    const float volume = settings.masterVolume * std::lerp(settings.coastVolume, 1.0F, load);
    // At a load of 0.5 each bank gets half the volume. Without off-throttle recordings the others
    // carry all of it, so coasting is not silent.
    const float onShare = offBank_.valid() ? load : 1;
    onBank_.apply(revs.Rpm(), volume * onShare, dt, settings, oneShot_.placement);
    offBank_.apply(revs.Rpm(), volume * (1 - onShare), dt, settings, oneShot_.placement);

    if (revs.ShiftEvent() != 0 && !shiftClips_.empty()) {
        oneShot_.playOneShot(random_.pick(shiftClips_), settings.shiftVolume);
    }
}

EngineAudio::Bank::Bank(Audio& audio, std::vector<EngineLayer> layers, Random& random) : layers_(std::move(layers)) {
    // layerWeight needs ascending layers. Sorting before the sources are made also keeps each
    // source at the same index as its layer.
    std::ranges::sort(layers_, {}, &EngineLayer::centerRpm);
    for (const EngineLayer& layer : layers_) {
        AudioSource& source = sources_.emplace_back(audio);
        // Loops start silent, and apply then fades them in.
        source.volume = 0;
        // Engines that began their loops together would sound like one loud engine, and not like a pack.
        source.playLoop(layer.clip, random.value());
    }
}

void EngineAudio::Bank::setPaused(bool paused) {
    for (AudioSource& source : sources_) source.paused = paused;
}

void EngineAudio::Bank::apply(float rpm, float mix, float dt, const EngineAudioSettings& settings,
                              const SoundPlacement& placement) {
    const float follow = easingShare(settings.volumeLerpRate * dt);
    for (std::size_t index = 0; index < layers_.size(); ++index) {
        AudioSource& source = sources_[index];
        // Each frame covers only part of the way to the target, so that a sudden change of load or
        // speed is heard as a fade.
        source.volume += follow * (layerWeight(layers_, index, rpm) * mix - source.volume);
        source.pitch = layerPitch(layers_[index], rpm, settings);
        source.placement = placement;
    }
}

}  // namespace corvane
