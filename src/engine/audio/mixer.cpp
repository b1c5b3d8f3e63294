/*
 * Plays clips through OpenAL, with each voice an OpenAL source and each clip a buffer. A frame's
 * adjustments and starts belong between beginChanges, which selects the context and defers
 * updates, and endChanges, which applies them together. A released voice goes silent first and
 * returns to the free list when a later beginChanges finds its fade over. The context is set per
 * thread, so entry points that may run outside that bracket select it themselves.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <glm/geometric.hpp>

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/numbers.h"

namespace corvane {
namespace {

// Both a request to the device and the cap in takeVoice. Voices that are still fading count
// towards it.
constexpr int maxVoices = 384;
// A wish for short output buffers, which keeps a bang close to its picture. The driver has the last word.
constexpr int outputBufferSamples = 512;
// Stopping a voice in mid-wave clicks, whereas a change of gain is ramped. This is time enough for the ramp.
constexpr float fadeSeconds = 0.06F;

void setVector(ALuint voice, ALenum property, Vec3 value) {
    alSource3f(voice, property, value.x, value.y, value.z);
}

}  // namespace

// Owns the device handle and its context, and ties their release together.
struct Mixer::Device {
    // Null, with the device closed again, when it cannot be used.
    static std::unique_ptr<Device> open(ALCdevice* handle, const ALCint* attributes, bool loopback) {
        if (!handle) return nullptr;
        auto device = std::make_unique<Device>();
        device->handle = handle;
        device->context = alcCreateContext(handle, attributes);
        device->loopback = loopback;
        // The handle already has its owner here, so when no context could be made, returning null
        // also closes the device.
        return device->context ? std::move(device) : nullptr;
    }

    ~Device() {
        // The context belongs to the device and has to go first.
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    // OpenAL calls act on the thread's current context, which another game may have changed since ours last ran.
    void select() const { alcSetThreadContext(context); }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
};

std::unique_ptr<Mixer> Mixer::openSoundCard() {
    // The refresh rate sets the buffer size: 48000 / 512 gives 93 updates a second in whole
    // numbers. The closing 0 ends the list.
    constexpr std::array<ALCint, 5> attributes{ALC_MONO_SOURCES, maxVoices, ALC_REFRESH,
                                               loopbackSampleRate / outputBufferSamples, 0};
    auto device = Device::open(alcOpenDevice(nullptr), attributes.data(), false);
    return std::unique_ptr<Mixer>(device ? new Mixer(std::move(device)) : nullptr);
}

std::unique_ptr<Mixer> Mixer::openLoopback() {
    // clang-format off
    constexpr std::array<ALCint, 11> attributes{
        ALC_MONO_SOURCES, maxVoices,
        ALC_FREQUENCY, loopbackSampleRate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    auto device = Device::open(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data(), true);
    return std::unique_ptr<Mixer>(device ? new Mixer(std::move(device)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Device> device) : device_(std::move(device)) {
    voices_.reserve(maxVoices);
    freeVoices_.reserve(maxVoices);
    fadingVoices_.reserve(maxVoices);
    device_->select();
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    // The thread that opens a mixer need not be the one that uses it.
    alcSetThreadContext(nullptr);
}

// Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses. The
// context is deselected last, because device_ destroys it after this body.
Mixer::~Mixer() {
    device_->select();
    alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcSetThreadContext(nullptr);
}

// A buffer number other than 0 means that the work is done. The samples are moved out and freed on
// return, as alBufferData makes its own copy, so a clip can be uploaded once. The clip's length is
// held apart from them and stays valid.
void Mixer::upload(const AudioClip& clip) {
    if (clip.buffer_) return;
    device_->select();
    const std::vector<std::int16_t> samples = std::move(clip.samples_);
    alGenBuffers(1, &clip.buffer_);
    alBufferData(clip.buffer_, clip.channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.sampleRate_);
    buffers_.push_back(clip.buffer_);
}

void Mixer::beginChanges(const AudioListener& listener, float seconds) {
    device_->select();
    // Done first, so that voices whose fade is over can serve this frame's starts.
    reclaimFadedVoices(seconds);
    alDeferUpdatesSOFT();

    const Vec3 forward = listener.forward;
    // With right along +x and forward along -z, this gives up along +y.
    const Vec3 up = glm::cross(listener.right, forward);
    const std::array orientation{forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListenerfv(AL_ORIENTATION, orientation.data());
    alListener3f(AL_POSITION, listener.position.x, listener.position.y, listener.position.z);
    alListener3f(AL_VELOCITY, listener.velocity.x, listener.velocity.y, listener.velocity.z);
    // adjust measures distances from here, so the listener must be set before any voice is.
    listenerPosition_ = listener.position;
}

void Mixer::endChanges() {
    alProcessUpdatesSOFT();
}

// Gives none when the voices have run out. The clip is uploaded here if that has not happened yet,
// as when it was loaded before the sound card was open.
std::optional<Mixer::Voice> Mixer::start(const AudioClip& clip, bool loop, float fromSeconds, const Sound& sound) {
    const std::optional<Voice> voice = takeVoice();
    if (!voice) return std::nullopt;
    upload(clip);
    alSourcei(*voice, AL_BUFFER, static_cast<ALint>(clip.buffer_));
    alSourcei(*voice, AL_LOOPING, loop);
    alSourcef(*voice, AL_SEC_OFFSET, fromSeconds);
    // Joining a wave in the middle would click, so such a voice starts silent and comes up with its next adjustment.
    const bool midWave = loop || fromSeconds > 0;
    adjust(*voice, {midWave ? 0 : sound.gain, sound.pitch, sound.placement});
    alSourcePlay(*voice);
    return voice;
}

// Voices are reused, so gain, pitch, position and the blend factors are written each time, or a
// voice would keep those of its last sound.
void Mixer::adjust(Voice voice, const Sound& sound) {
    const SoundPlacement& place = sound.placement;
    const float blend = clamp01(place.spatialBlend);
    const bool plain = blend == 0;
    alSourcef(voice, AL_GAIN, sound.gain);
    alSourcef(voice, AL_PITCH, sound.pitch);
    // An unplaced sound sits at zero relative to the listener and so moves along with them.
    alSourcei(voice, AL_SOURCE_RELATIVE, plain);
    setVector(voice, AL_POSITION, plain ? Vec3{0} : place.position);
    alSourcef(voice, AL_ROLLOFF_FACTOR, blend);
    alSourcef(voice, AL_DOPPLER_FACTOR, blend * clamp01(place.dopplerLevel));
    // A source that is only partly placed is made so wide that it reaches round the listener.
    const float radius = plain ? 0 : glm::distance(place.position, listenerPosition_) * (1 - blend) / blend;
    // At a distance of 10, a blend of 0.5 gives a radius of 10 * 0.5 / 0.5 = 10, a blend of 0.25
    // gives 30 and a full blend 0. The plain case is split off because it would divide by zero.
    alSourcef(voice, AL_SOURCE_RADIUS, radius);
    // Velocity and range may stay stale here, since the Doppler and rolloff factors are both 0.
    if (plain) return;
    setVector(voice, AL_VELOCITY, place.velocity);
    alSourcef(voice, AL_MAX_DISTANCE, place.maxDistance);
}

bool Mixer::hasEnded(Voice voice) const {
    // If the query fails, the voice counts as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

// Selects the context because Audio::stop can get here between updates. The position is read
// before the fade, during which the voice plays on unheard.
float Mixer::release(Voice voice) {
    device_->select();
    ALfloat seconds = 0;
    alGetSourcef(voice, AL_SEC_OFFSET, &seconds);
    alSourcef(voice, AL_GAIN, 0);
    fadingVoices_.push_back({voice, fadeSeconds});
    return seconds;
}

std::vector<float> Mixer::render(float seconds) {
    if (!device_->loopback) return {};
    // Half a second makes 24000 frames, or 48000 samples for two channels. A negative time makes
    // none.
    const int frames = std::max(0, roundHalfEven(seconds * loopbackSampleRate));
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    if (frames > 0) alcRenderSamplesSOFT(device_->handle, samples.data(), frames);
    return samples;
}

std::optional<Mixer::Voice> Mixer::takeVoice() {
    Voice voice = 0;
    if (!freeVoices_.empty()) {
        voice = freeVoices_.back();
        freeVoices_.pop_back();
        return voice;
    }
    // At the cap, or when OpenAL has no source left to give, voice stays 0, which is not the name
    // of any source.
    if (voices_.size() < maxVoices) alGenSources(1, &voice);
    if (!voice) return std::nullopt;
    voices_.push_back(voice);
    return voice;
}

// With updates of 0.016 s, a fade of 0.06 s is over at the fourth.
void Mixer::reclaimFadedVoices(float seconds) {
    for (FadingVoice& fading : fadingVoices_) {
        fading.secondsLeft -= seconds;
        if (fading.secondsLeft > 0) continue;
        alSourceStop(fading.voice);
        freeVoices_.push_back(fading.voice);
    }
    // The same test as in the loop: a voice that is now free must leave this list, or it would be
    // freed again and handed out twice.
    std::erase_if(fadingVoices_, [](const FadingVoice& fading) { return fading.secondsLeft <= 0; });
}

}  // namespace corvane
