/*
 * Plays the race's sound into a loopback output and measures what comes out: peak, level,
 * strongest frequency and the balance between the two sides. Tests change a race state directly,
 * and each frame of listen lets RaceSound read it, advances the audio and records the rendered
 * piece. Some tests work below that level, on the rev adapters, the layer mixing, the commentator
 * and the effect cues. Where no RaceSound is open, listen still runs the audio, so bare sources
 * and effects are measured the same way.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/resources.h"
#include "race/effects/race_sound.h"
#include "race/state/race_state.h"
#include "race/track_geometry.h"
#include "support/hearing.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using test::Recording;

constexpr float frameSeconds = 1.0F / 60;

// Gives each test three lanes and the player as field[0]. Member order matters: sound is declared
// last and so destroyed first, while the audio and the race it was built on still exist.
class SoundTest : public testing::Test {
protected:
    SoundTest() {
        race.layout.lanes = 3;
        race.field.push_back({.isPlayer = true, .speed = 203});
        race.player.dashboard = {.shown = true, .currentGear = 4, .engineRevs = 8000, .speedoSpeed = 195};
    }

    void addPack() {
        // Starts at 1 because the player holds index 0, which makes 44 cars in all. Rows lie 2.1
        // apart around the origin: index 1 is in row 0 at -14.7, index 43 in row 14 at +14.7.
        for (int index = 1; index < 44; ++index) {
            const int row = index / 3;
            const Vec2 place{laneX(1 + index % 3), static_cast<float>(row - 7) * 2.1F};
            race.field.push_back({.position = place, .speed = 203});
        }
    }

    // Runs on until the engine's starter has died away.
    void open(bool commentaryOn = true) {
        // On a second call the new RaceSound is constructed before the assignment destroys the old
        // one.
        sound = std::make_unique<RaceSound>(audio, race, random, commentaryOn);
        listen(2);
    }

    Recording listen(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        Recording recording;
        // Rounds to whole frames, so 0.7 seconds are 42. eachFrame runs first, so that what it
        // changes is picked up within the same frame.
        for (int frame = 0; frame < std::lround(seconds / frameSeconds); ++frame) {
            eachFrame();
            if (sound) sound->update({}, frameSeconds);
            audio.update(frameSeconds);
            recording.append(audio.render(frameSeconds));
        }
        return recording;
    }

    // Drops the first 0.7 seconds, so that a recording holds the result of a change and not the
    // passage to it.
    Recording settled() {
        listen(0.7F);
        return listen(0.3F);
    }

    // The player's engine rests while a caution is shown, which leaves the rest to be heard by itself.
    void silenceEngines() {
        race.cautionSummary.emplace();
        // A failed ASSERT leaves only this helper; the calling test would run on.
        ASSERT_EQ(settled().peak(), 0);
    }

    void hitWall(int car) {
        // The contact points at these two locals, so it is valid only for the length of the call.
        const Body self({.id = car});
        const Body wall({});
        sound->onContact({.self = &self, .other = &wall, .normal = {-1, 0}, .relativeVelocity = {12, 0}});
    }

    Resources resources{test::buildFolder()};
    Audio audio{AudioOutput::Loopback, resources};
    Random random{7};
    RaceState race;
    std::unique_ptr<RaceSound> sound;
};

TEST(EngineAudio, NeighbouringLayersShareTheNoteAndStretchOnlySoFar) {
    const std::vector<EngineLayer> layers{{nullptr, 3000}, {nullptr, 6000}, {nullptr, 9000}};
    // Between two layers the weights follow the distance: 8250 is three quarters of the way from
    // 6000 to 9000, giving 0.25 and 0.75. Below the first layer or above the last, the end layer
    // plays alone.
    const std::pair<float, std::array<float, 3>> cases[] = {
        {2000, {1, 0, 0}}, {4500, {0.5F, 0.5F, 0}}, {6000, {0, 1, 0}}, {8250, {0, 0.25F, 0.75F}}, {9500, {0, 0, 1}}};
    for (const auto& [rpm, weights] : cases) {
        for (std::size_t index = 0; index < 3; ++index)
            EXPECT_EQ(layerWeight(layers, index, rpm), weights[index]) << rpm;
    }
    // The ratio 9000/6000 = 1.5 gives 1.5 to the power 1.5, or 1.837. A ratio of 3 stops at 2.2
    // times the base pitch, here 2, and standing still stops at 0.5.
    EXPECT_NEAR(layerPitch(layers[1], 9000, {}), 1.837F, 0.001F);
    EXPECT_FLOAT_EQ(layerPitch(layers[0], 9000, {.basePitch = 2}), 4.4F);
    EXPECT_FLOAT_EQ(layerPitch(layers[2], 0, {}), 0.5F);
}

TEST(EngineRevs, ThePlayersRevsAreStretchedAndTheBrakeClosesTheThrottle) {
    CarState car;
    PlayerState player;
    PlayerEngineRevAdapter adapter(player);
    // One adapter serves all the readings, so each starts from the state the last one left, and
    // gear changes are judged against the previous update.
    const auto rpmAt = [&](float revs) {
        player.dashboard.engineRevs = revs;
        adapter.update(car, player, 2);
        return adapter.Rpm();
    };
    EXPECT_FLOAT_EQ(rpmAt(7500), 7200);
    EXPECT_FLOAT_EQ(rpmAt(1000), 5200);
    EXPECT_NEAR(adapter.Load01(), 0.6F, 0.001F);

    player.brakesOn = true;
    player.dashboard.currentGear = 2;
    EXPECT_FLOAT_EQ(rpmAt(12000), 9200);
    EXPECT_NEAR(adapter.Load01(), 0, 0.001F);
    // A shift is reported by the update that first sees the new gear. The next one, with the gear
    // unchanged, reports 0.
    EXPECT_EQ(adapter.ShiftEvent(), 1);

    // Wrecking overrides the dashboard: the same 1000 revs that gave 5200 above now give 920.
    car.isWrecking = true;
    EXPECT_FLOAT_EQ(rpmAt(1000), 920);
    EXPECT_EQ(adapter.ShiftEvent(), 0);
}

TEST(EngineRevs, AComputerCarClimbsThroughItsGearsAndIsCulledWithHysteresis) {
    CarState car{.speed = 203};
    AIEngineRevAdapter adapter(car);
    // The rows depend on their order, since the adapter remembers its gear. From 110 to 111 it
    // changes up, which drops the revs from 9200 to 6656. A wreck or a negative speed rests at
    // 4600.
    const struct {
        float speed;
        bool wrecking;
        float rpm;
        int shift;
    } steps[] = {{250, false, 9200, 0}, {100, false, 8771, -1}, {110, false, 9200, 0},
                 {111, false, 6656, 1}, {105, true, 4600, -1},  {-5, false, 4600, -1}};
    for (const auto& step : steps) {
        car = {.speed = step.speed, .isWrecking = step.wrecking};
        adapter.update(car, 2);
        EXPECT_NEAR(adapter.Rpm(), step.rpm, 1) << step.speed;
        EXPECT_EQ(adapter.ShiftEvent(), step.shift) << step.speed;
    }
    // The order shows the hysteresis: a car at 24 is still heard, but once lost at 26 it stays
    // lost at 20 and returns only at 14.
    for (const auto& [distance, audible] : {std::pair{24, true}, {26, false}, {20, false}, {14, true}}) {
        adapter.cull(static_cast<float>(distance));
        EXPECT_EQ(adapter.audible(), audible) << distance;
    }
    EXPECT_FLOAT_EQ(adapter.volumeAmong(4), 0.045F);
}

TEST_F(SoundTest, EveryLoopRepeatsWithoutAClick) {
    std::vector<std::string> names{"Sounds/raceCrowd", "Sounds/menuCrowd", "Sounds/carEngine"};
    for (const int rpm : sounds::engineLayerRpms) {
        for (const auto bank : {sounds::engineOn, sounds::engineOff}) names.push_back(fmt::format("{}{}", bank, rpm));
    }
    AudioSource source(audio);
    for (const std::string& name : names) {
        const AudioClip* clip = audio.clip(name);
        ASSERT_NE(clip, nullptr) << name;
        // Starts half a second before the clip's end, given as a fraction of its length: a 2
        // second clip starts at 0.75. The loop's seam then falls in the middle of the one second
        // recorded.
        source.playLoop(clip, 1 - 0.5F / clip->length());
        const Recording heard = listen(1);
        // Cuts out the samples up to reach seconds on either side of the seam.
        const auto around = [&](float reach) {
            const auto samples = static_cast<std::size_t>(reach * loopbackSampleRate);
            return std::span(heard.left()).subspan(loopbackSampleRate / 2 - samples, 2 * samples);
        };
        // A jump at the seam would show as a step as large as the largest nearby. The level check
        // is needed as well, because a short gap of silence has small steps and would pass the
        // first one.
        EXPECT_LT(Recording::largestStep(around(0.0002F)), 0.8F * Recording::largestStep(around(0.4F))) << name;
        EXPECT_GT(Recording::level(around(0.01F)), 0.4F * Recording::level(around(0.4F))) << name;
    }
}

TEST_F(SoundTest, ThePlayersEngineFiresFasterAsTheRevsRise) {
    open();
    // Four firings a turn, at the engine speed that the ear is given.
    for (const auto& [revs, hertz] : {std::pair{5000, 264}, {7400, 422}, {10000, 620}}) {
        race.player.dashboard.engineRevs = static_cast<float>(revs);
        // 264 Hz is 4 firings at 66 turns a second, or 3960 a minute. The search covers only a
        // tenth to either side, here 237 to 290, which keeps other strong tones out of it.
        EXPECT_NEAR(settled().strongestHertz(hertz * 9 / 10, hertz * 11 / 10), hertz, 3) << revs;
    }
}

TEST_F(SoundTest, AnotherCarIsHeardOnItsOwnSideAndOnlyNearby) {
    race.field.push_back({.position = {4, 0}, .speed = 203});
    open();
    const auto balance = [&](Vec2 position) {
        race.field[1].position = position;
        const Recording heard = settled();
        return Recording::level(heard.right()) / Recording::level(heard.left());
    };
    EXPECT_GT(balance({4, 0}), 1.1F);
    EXPECT_LT(balance({-4, 0}), 0.9F);
    // At 26 the other car is culled, and the player's own engine, equal on both sides, is all that
    // remains.
    EXPECT_NEAR(balance({-26, 0}), 1, 1e-4);
}

TEST_F(SoundTest, AFullPackIsHeardAndEvenItsPileUpDoesNotClip) {
    addPack();
    race.director.crowdVolume = 0.15F;
    // Built without open, so the starter is recorded too, together with the pack, the crowd and
    // the green flag line.
    sound = std::make_unique<RaceSound>(audio, race, random, true);
    race.phrases.commentate(Phrase::GreenFlag);
    EXPECT_LT(listen(5).peak(), 1);
    const float racing = listen(1).level();
    EXPECT_GT(racing, 0.05F);

    for (CarState& car : race.field) car.isWrecking = true;
    // Every frame raises the phrase again and reports a hit for all 44 cars, over 600 frames. The
    // result must be clearly louder than racing and still stay below full scale.
    const Recording pileUp = listen(10, [&] {
        race.phrases.commentate(Phrase::BigCrash);
        for (int car = 0; car < 44; ++car) hitWall(car);
    });
    EXPECT_GT(pileUp.level(), 1.3F * racing);
    EXPECT_LT(pileUp.peak(), 1);
}

TEST_F(SoundTest, APauseAWreckAndTheFinishFallSilentInMidSentence) {
    addPack();
    open();
    // One of these pointers leads into the field, so addPack has to come first: growing the vector
    // later could leave it dangling.
    for (bool* flag : {&race.gamePaused, &race.raceOver, &race.field[0].wreckOver}) {
        listen(5);
        // The crowd is turned down by hand only for the finish; the pause and the wreck have to
        // silence it themselves.
        race.director.crowdVolume = flag == &race.raceOver ? 0 : 0.05F;
        race.phrases.commentate(Phrase::Start);
        race.field[0].isWrecking = true;
        hitWall(0);
        EXPECT_GT(listen(0.1F).level(), 0.05F);
        race.field[0].isWrecking = false;
        *flag = true;
        // Leaves a few frames for the sound to fade; after that the silence must be exact.
        listen(0.05F);
        EXPECT_EQ(listen(0.5F).peak(), 0);
        *flag = false;
    }
}

TEST_F(SoundTest, TheListenerIsHandedBackWhenARaceIsQuitFromThePause) {
    race.gamePaused = true;
    open();
    // No update follows the pause here, so the destructor alone must leave the listener enabled
    // for whatever plays next.
    sound.reset();
    EXPECT_TRUE(audio.listener().enabled);
}

TEST_F(SoundTest, ThereAreThreeLinesForEveryPhraseAndThreeTakesOfEveryEffect) {
    const CommentaryLines lines = CommentaryLines::load(audio);
    // Counts through the enumerators, so a phrase added after NewLeader would not be checked.
    for (int phrase = 0; phrase <= static_cast<int>(Phrase::NewLeader); ++phrase) {
        EXPECT_GE(lines.clips.at(static_cast<Phrase>(phrase)).size(), 3U) << phrase;
    }
    for (const auto& takes : SfxClips::load(audio).takes) EXPECT_GE(takes.size(), 3U);
}

TEST_F(SoundTest, TheCommentatorSpeaksOnlyWhenSwitchedOn) {
    for (const bool on : {true, false}) {
        open(on);
        silenceEngines();
        race.phrases.commentate(Phrase::Caution);
        EXPECT_EQ(listen(1).level() > 0.02F, on);
        // Phrases are taken off the list even with the commentary off, so they cannot pile up.
        EXPECT_TRUE(race.phrases.raised().empty());
    }
}

TEST_F(SoundTest, TheCommentatorRestsAfterALineAndNeverTalksOverOne) {
    const AudioClip* eightSeconds = audio.clip("Sounds/raceCrowd");
    const AudioClip* underTwoSeconds = audio.clip("Sounds/Engine/start");
    CommentaryManager commentator(audio, {{{Phrase::Start, {underTwoSeconds}}, {Phrase::Crash, {eightSeconds}}}},
                                  random);
    commentator.commentate(Phrase::Stuck);
    // A phrase without any clips starts no rest.
    EXPECT_EQ(commentator.cooldown(), 0);
    commentator.commentate(Phrase::Start);
    commentator.commentate(Phrase::Crash);
    // The rest is 120 updates plus 60 for each whole second of the line. It is still that of
    // Start, so the Crash raised during it was dropped.
    EXPECT_EQ(commentator.cooldown(), 120 + 60);

    // At a high frame rate the rest is over before the line is.
    for (int frame = 0; frame < 200; ++frame) commentator.update();
    commentator.commentate(Phrase::Crash);
    // Only the commentator was updated, not the audio, so Start is still sounding. Crash begins
    // its rest of 600 but is not spoken: after two seconds there is silence, where its eight
    // seconds would still be heard.
    EXPECT_EQ(commentator.cooldown(), 120 + 8 * 60);
    listen(2);
    EXPECT_EQ(listen(0.1F).peak(), 0);
}

TEST_F(SoundTest, EachEffectIsSetOffByItsOwnCause) {
    race.field.push_back({.speed = 200});
    // Tells whether a cause sets off one effect, by giving a clip to that effect alone. The cues
    // are made before the cause acts, so they can notice what changed since, and the race is put
    // back for the next case.
    const auto heard = [&](Sfx effect, const std::function<void(SfxCues&)>& cause) {
        const RaceState before = race;
        SfxClips only;
        only.takes[static_cast<std::size_t>(effect)] = {audio.clip("Sounds/Effects/impact1")};
        listen(0.1F);
        AudioManager effects(audio, only, random);
        SfxCues cues(race);
        cause(cues);
        cues.play(effects, frameSeconds);
        race = before;
        return listen(0.1F).peak() > 0;
    };
    const auto touch = [](int self, int other, Contact::Phase phase) {
        return [=](SfxCues& cues) {
            const Body selfBody({.id = self});
            const Body otherBody({.id = other});
            cues.onContact({phase, &selfBody, &otherBody, {1, 0}, {5, 0}});
        };
    };
    const auto spinAt = [&](Vec2 position) {
        return [&, position](SfxCues&) { race.field[1] = {.position = position, .speed = 200, .isWrecking = true}; };
    };
    // A touch between two cars is reported once from each side, and only the report with the
    // player as self sounds. The id -1 matches no car, which makes a lasting touch scrape. A spin
    // beyond the track limit is heard as grass, and one 60 behind not at all.
    const std::pair<std::function<void(SfxCues&)>, std::optional<Sfx>> cases[] = {
        {touch(0, 1, Contact::Phase::Begin), Sfx::Impact},
        {touch(0, -1, Contact::Phase::Stay), Sfx::Scrape},
        {touch(0, 1, Contact::Phase::Stay), std::nullopt},
        {touch(1, 0, Contact::Phase::Begin), std::nullopt},
        {spinAt({0, 5}), Sfx::Skid},
        {spinAt({trackLimitX(3) + 0.5F, 5}), Sfx::Grass},
        {spinAt({0, -60}), std::nullopt},
        {[&](SfxCues&) { race.player.dashboard.currentGear = 3; }, Sfx::GearShift},
    };
    for (const auto& row : cases) {
        for (const Sfx effect : {Sfx::Skid, Sfx::Scrape, Sfx::Impact, Sfx::GearShift, Sfx::Grass}) {
            // An empty optional equals no effect, so such a row expects silence from all five.
            EXPECT_EQ(heard(effect, row.first), effect == row.second) << "case " << &row - cases;
        }
    }
}

}  // namespace
}  // namespace corvane
