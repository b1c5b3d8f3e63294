/*
 * Checks the audio engine by ear: a generated 400 Hz tone is played through a loopback output, and
 * the rendered samples are measured for pitch, level, steps and silence. Time passes only as the
 * tests call update and render, one sixtieth of a second at a time, so nothing waits on a real
 * clock. Most tests share one source and compare a changed setting with a plain recording of the
 * same tone.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/resources.h"
#include "support/hearing.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using test::Recording;

constexpr float frameSeconds = 1.0F / 60;

// A WAV file of a 400 Hz tone at half of full scale.
std::string tone(float seconds) {
    // At this rate one cycle is 120 samples, and a whole second holds exactly 400 cycles, so the
    // one second tone loops without a seam.
    constexpr std::uint32_t rate = 48000;
    std::string bytes;
    // Appends the value's bytes as they lie in memory. WAV is little-endian, so this relies on a
    // little-endian machine, and each value's type must have the width of its field.
    const auto put = [&](auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto count = static_cast<std::uint32_t>(seconds * rate);
    bytes += "RIFF";
    // The size of all that follows this field: 36 bytes of header and two for each sample, 96036
    // for one second.
    put(36 + 2 * count);
    bytes += "WAVEfmt ";
    // The format chunk, with two pairs of 16-bit fields packed into 32 bits: 0x10001 is PCM with
    // one channel, 0x100002 is 2 bytes a frame and 16 bits a sample.
    put(std::array<std::uint32_t, 5>{16, 0x10001, rate, 2 * rate, 0x100002});
    bytes += "data";
    put(2 * count);
    for (std::uint32_t index = 0; index < count; ++index) {
        put(static_cast<std::int16_t>(16384 * std::sin(2 * std::numbers::pi * 400 * index / rate)));
    }
    return bytes;
}

Recording listen(Audio& audio, float seconds) {
    Recording recording;
    for (int frame = 0; frame < std::lround(seconds / frameSeconds); ++frame) {
        audio.update(frameSeconds);
        recording.append(audio.render(frameSeconds));
    }
    return recording;
}

// What is heard once the last change has taken hold.
Recording settled(Audio& audio) {
    listen(audio, 0.05F);
    return listen(audio, 0.2F);
}

// The members are built in the order in which they need each other and destroyed in reverse, so
// the source goes before its audio. The tone is written after that, which is early enough because
// clips are looked up by name when a test asks.
class AudioTest : public testing::Test {
protected:
    AudioTest() { folder.write("content/tone.wav", tone(1)); }

    test::TempFolder folder;
    Resources resources{folder.path()};
    Audio audio{AudioOutput::Loopback, resources};
    AudioSource source{audio};
};

TEST_F(AudioTest, ClipsAreFoundByNameAndBadOnesAreNone) {
    // Thirty bytes end inside the format chunk, while tone(0) is a whole header with no samples
    // after it.
    folder.write("content/broken.wav", tone(1).substr(0, 30));
    folder.write("content/empty.wav", tone(0));
    for (const char* file : {"content/line1.wav", "content/line2.wav", "content/line4.wav"})
        folder.write(file, tone(0.5F));

    ASSERT_NE(audio.clip("tone"), nullptr);
    EXPECT_FLOAT_EQ(audio.clip("tone")->length(), 1);
    // Counting stops at the first gap, so line4 is not found.
    EXPECT_EQ(audio.numberedClips("line").size(), 2U);
    for (const char* name : {"missing", "broken", "empty"}) {
        EXPECT_EQ(audio.clip(name), nullptr) << name;
        source.playLoop(audio.clip(name));
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioTest, ALoopFollowsPitchAndVolume) {
    source.playLoop(audio.clip("tone"));
    // Goes past the end of the one second clip, so what is measured next has already looped.
    listen(audio, 1.5F);
    const Recording plain = settled(audio);
    EXPECT_EQ(plain.strongestHertz(300, 700), 400);
    EXPECT_GT(plain.level(), 0.15F);

    source.pitch = 1.5F;
    source.volume = 0.25F;
    const Recording changed = settled(audio);
    EXPECT_EQ(changed.strongestHertz(300, 700), 600);
    EXPECT_NEAR(changed.level() / plain.level(), 0.25F, 0.01F);
}

TEST_F(AudioTest, EveryWayOfSilencingIsSilentAndDoesNotClick) {
    const std::function<void(bool)> switches[] = {
        [&](bool off) { source.paused = off; },
        [&](bool off) { source.mute = off; },
        [&](bool off) { source.volume = off ? 0 : 1; },
        [&](bool off) { audio.setMuted(off); },
        [&](bool off) { audio.listener().enabled = !off; },
        [&](bool off) { off ? source.stop() : source.playLoop(audio.clip("tone"), 0.3006F); },
    };
    // On the one second clip this is 0.0006 seconds, about a quarter of a cycle and so near the
    // crest, where an abrupt start would make its largest step. 0.3006 meets the same point 120
    // cycles later.
    source.playLoop(audio.clip("tone"), 0.0006F);
    const float ordinaryStep = Recording::largestStep(settled(audio).left());
    // The switches run one after another on the same source, so each must fully restore the sound.
    // One recording spans on, off and on again, and so holds both edges where a click could occur.
    for (const auto& turnOff : switches) {
        Recording whole;
        const auto record = [&] {
            for (int frame = 0; frame < 10; ++frame) {
                audio.update(frameSeconds);
                whole.append(audio.render(frameSeconds));
            }
        };
        record();
        turnOff(true);
        record();
        const auto tail = std::span(whole.left()).last(4000);
        EXPECT_EQ(Recording::level(tail), 0);
        turnOff(false);
        record();
        EXPECT_GT(Recording::level(std::span(whole.left()).last(4000)), 0.15F);
        EXPECT_LT(Recording::largestStep(whole.left()), 1.5F * ordinaryStep);
    }
}

TEST_F(AudioTest, AOneShotHoldsItsPlaceWhilePausedAndRunsOnWhileMuted) {
    source.playOneShot(audio.clip("tone"));
    // After 0.4 seconds heard and 0.3 muted the clip stands at 0.7, the pause adding nothing. The
    // next 0.2 reach 0.9, still playing, and the last 0.2 pass the end. A mute that held its place
    // would leave it playing at 0.8.
    listen(audio, 0.4F);
    source.paused = true;
    listen(audio, 2);
    source.paused = false;
    source.mute = true;
    listen(audio, 0.3F);
    source.mute = false;
    EXPECT_GT(listen(audio, 0.2F).level(), 0.1F);
    EXPECT_TRUE(source.isPlaying());
    listen(audio, 0.2F);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, VoicesAreReusedAndGoWithTheirSource) {
    // Each source goes after one frame, long before its clip ends, so its voice has to be freed
    // with it. Otherwise later rounds would run out of voices, or the leftovers would be heard at
    // the end.
    for (int round = 0; round < 600; ++round) {
        AudioSource passing(audio);
        passing.playOneShot(audio.clip("tone"));
        ASSERT_GT(listen(audio, frameSeconds).level(), 0.1F) << round;
    }
    EXPECT_EQ(settled(audio).peak(), 0);
}

TEST_F(AudioTest, APlacedSourcePansFadesAndShiftsInPitch) {
    // The listener's right is +z, so a source at z = 1 is one unit to the right.
    audio.listener() = {.position = {5, 0, 0}, .forward = {0, -1, 0}, .right = {0, 0, 1}};
    source.placement = {.position = {5, 0, 1}, .spatialBlend = 1, .maxDistance = 101};
    source.playLoop(audio.clip("tone"));
    const Recording near = settled(audio);
    EXPECT_GT(Recording::level(near.right()), 3 * Recording::level(near.left()));

    source.placement.position.z = 51;
    // The level falls in a straight line from full at distance 1 to nothing at 101, so at 51 it is
    // (101 - 51) / 100 = 0.5.
    EXPECT_NEAR(settled(audio).level() / near.level(), 0.5F, 0.01F);

    source.placement.velocity.z = -34.3F;
    // Coming closer at a tenth of the speed of sound, 343, raises 400 Hz to 400 / 0.9 = 444.
    EXPECT_NEAR(settled(audio).strongestHertz(350, 500), 444, 1);
    source.placement.dopplerLevel = 0;
    EXPECT_EQ(settled(audio).strongestHertz(350, 500), 400);

    source.placement.position.z = 200;
    EXPECT_LT(settled(audio).peak(), 1e-4F);
    // Without spatial blend the distance of 200 no longer counts.
    source.placement.spatialBlend = 0;
    const Recording plain = settled(audio);
    EXPECT_GT(plain.level(), 0.15F);
    EXPECT_NEAR(Recording::level(plain.left()), Recording::level(plain.right()), 0.001F);
}

TEST_F(AudioTest, TwoGamesDoNotHearEachOther) {
    source.playLoop(audio.clip("tone"));
    {
        Audio other(AudioOutput::Loopback, resources);
        AudioSource higher(other);
        higher.pitch = 1.25F;
        higher.playLoop(other.clip("tone"));
        EXPECT_EQ(settled(audio).strongestHertz(300, 700), 400);
        EXPECT_EQ(settled(other).strongestHertz(300, 700), 500);
        // Stopping the first game's source must leave the other's playing, and closing the other
        // must leave the first usable.
        source.stop();
        EXPECT_GT(settled(other).level(), 0.15F);
    }
    source.playLoop(audio.clip("tone"));
    EXPECT_GT(settled(audio).level(), 0.15F);
}

TEST_F(AudioTest, SoundsRunTheirCourseWhetherOrNotThereIsASoundCard) {
    for (const AudioOutput output : {AudioOutput::None, AudioOutput::SoundCard}) {
        Audio other(output, resources);
        // Keeps the test quiet on a machine that does have a sound card.
        other.setMuted(true);
        AudioSource unheard(other);
        unheard.playOneShot(other.clip("tone"));
        // Only the loopback output returns samples. The one second clip still ends, because 1.1
        // seconds of updates have gone by.
        EXPECT_TRUE(listen(other, 1.1F).left().empty());
        EXPECT_FALSE(unheard.isPlaying());
    }
}

}  // namespace
}  // namespace corvane
