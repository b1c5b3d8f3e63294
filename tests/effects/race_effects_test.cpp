/*
 * These tests run whole races, or the particle emitters alone, and check what a player sees and
 * hears of damage. The crash fixture repeats one seeded race under different audio settings, so
 * that any difference between runs must come from sound. The pile-up counts spark-coloured pixels
 * in a screenshot, less a baseline without dents. The last test wires a body to its debris and
 * spark emitters by hand and counts what they emit.
 */
#include "engine/audio/audio.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene.h"
#include "race/effects/car_damage.h"
#include "race/race_runner.h"
#include "race/state/race_state.h"
#include "save/keys/player.h"
#include "support/hearing.h"
#include "support/play.h"
#include "support/racing.h"
#include "ui_kit/services.h"

namespace corvane {
namespace {

class RaceEffects : public test::Play {
protected:
    // Races until the player, who steers for the wall all the time, has been wrecking for two seconds.
    const RaceState& crash(AudioOutput output, int audioOn) {
        // The audio output is set before the restart, so that the new game starts with it.
        options.audio = output;
        restart();
        const test::RaceChoice choice{.carset = "cup20", .car = 18, .laps = 20};
        test::chooseRace(settings(), game->game().services().cars, choice);
        settings().set(keys::audioOn, audioOn);
        settings().set(keys::commsOn, 1);
        // The same seed in each run makes the races comparable; without it the exact match of
        // positions could not hold.
        game->engine().random() = Random(5);
        game->open(choice.circuit);
        RaceRunner& runner = *game->engine().scene().findComponent<RaceRunner>();
        heard = {};
        // The count of wrecking frames is a total and is not reset when the car recovers. The
        // limit of 6000 frames, 100 seconds at 60 a second, ends a race in which no wreck comes.
        for (int frame = 0, wrecking = 0; frame < 6000 && wrecking < 120; ++frame) {
            runner.turnRight();
            game->runFrame();
            heard.append(game->engine().audio().render(1.0F / 60));
            wrecking += runner.state().playerCar().isWrecking;
        }
        return runner.state();
    }

    test::Recording heard;
};

TEST_F(RaceEffects, AWreckDentsAndIsHeardAndSoundChangesNothing) {
    // The field is copied, because crash returns a reference into a race that the next call
    // replaces.
    const std::vector<CarState> silent = crash(AudioOutput::None, 1).field;
    ASSERT_TRUE(silent[0].isWrecking);
    EXPECT_GT(silent[0].dent, 0.01F);

    const RaceState& race = crash(AudioOutput::Loopback, 1);
    EXPECT_GT(heard.level(), 0.03F);
    // A peak below 1 means that the mix does not clip.
    EXPECT_LT(heard.peak(), 1);
    for (std::size_t index = 0; index < silent.size(); ++index) {
        EXPECT_EQ(race.field[index].position, silent[index].position);
        // A dent on a car that has not crashed would mean that ordinary racing contact marks the
        // bodywork.
        EXPECT_TRUE(silent[index].hasCrashed() || silent[index].dent == 0);
    }

    crash(AudioOutput::Loopback, 0);
    EXPECT_EQ(heard.peak(), 0);
}

class PileUp : public test::Racing {
protected:
    // The pixels of sparks in a shot of the pack soon after the green flag, with the chosen cars' bodywork dragging.
    int sparksSeen(const std::function<bool(const CarState&)>& dented) {
        restart();
        // The strongest field puts the player at the back, behind all that is out of sight.
        startRace({.aiLevel = 15});
        runToGreenFlag();
        for (std::size_t index = 0; index < race().field.size(); ++index) {
            CarDamage* damage = runner().carObjects()[index]->get<CarDamage>();
            if (!damage || !dented(race().field[index])) continue;
            // The opening hits are applied straight to the body, so the cars get their dents
            // without having to wreck and leave the pack.
            damage->body.ApplyWreckOnset(8, 1, game->engine().effectsRandom());
        }
        drive(playtest::Style::Idle, 25);
        const Image shot = game->shot();
        return static_cast<int>(std::ranges::count_if(shot.pixels, [](Color pixel) {
            // On the line between the two ends of the sparks' colours, which no livery follows.
            const float blue = 31 + 1.32F * static_cast<float>(pixel.g - 140);
            return pixel.r > 200 && pixel.g > 120 && std::abs(static_cast<float>(pixel.b) - blue) < 20;
        }));
    }
};

// The cars out of sight throw as many sparks as those in view, and must not take their room.
TEST_F(PileUp, SparksFlyFromEveryCarInSightHoweverManyOthersThrowThem) {
    const int none = sparksSeen([](const CarState&) { return false; });
    // The baseline takes out pixels that match the colour without being sparks.
    const int player = sparksSeen([](const CarState& car) { return car.isPlayer; }) - none;
    const int everyone = sparksSeen([](const CarState&) { return true; }) - none;
    EXPECT_GT(player, 50);
    EXPECT_GT(everyone, 3 * player);
}

TEST(DamageParticles, ADentShedsTheCarsPaintAndSparksOnlyWhileItIsDragged) {
    CarState car{.speed = 200};
    Random random;
    CarBodyDamage body(car, bodyGrid(11, 11, {10, 10}, {1, 2}));
    CarDamageDebris debris(car, body, random);
    CarDamageSparks sparks(car, body, random);
    const Image livery(64, 32, Color::rgb(0xFF0000));
    debris.setLivery(&livery);
    std::vector<DamageParticle> shards;
    int sparkCount = 0;
    debris.emit = [&](const DamageParticle& shard) { shards.push_back(shard); };
    sparks.emit = [&](const DamageParticle& spark) {
        ++sparkCount;
        // The car heads along positive y, so sparks must fly backwards.
        EXPECT_LT(spark.velocity.y, -20);
    };
    // The body knows nothing of the debris; this callback is the link that turns a dent into a
    // burst.
    body.Dented = [&](Vec2 point, float gained) { debris.onDented(point, gained); };
    const auto runASecond = [&](bool frozen) {
        for (int step = 0; step < 50; ++step) {
            debris.step(frozen);
            sparks.step(frozen, step * stepSeconds);
        }
    };

    // A second without a dent must shed nothing, or the counts below would be too high.
    runASecond(false);
    body.OnImpact(CarBodyDamage::Striker::Plane({0, 0.8F}, {0, -1}), 1, 1);
    runASecond(true);
    // The freeze does not hold back the burst of 18, but stops the trickle and the sparks, which
    // resume in the next second.
    EXPECT_EQ(shards.size(), 18U);
    EXPECT_EQ(sparkCount, 0);

    runASecond(false);
    EXPECT_EQ(shards.size(), 18U + 10);
    EXPECT_THAT(sparkCount, testing::AllOf(testing::Gt(80), testing::Le(160)));
    // The livery is one colour, so any sample of it equals the corner pixel. Between 7 and 23 of
    // the 28 shards must show it.
    EXPECT_NEAR(std::ranges::count(shards, livery.at(0, 0), &DamageParticle::color), 15, 8);

    // Speed and wreckDecel now add up to 5, too slow for a dragged panel to shed or spark.
    car.wreckDecel = -195;
    sparkCount = 0;
    runASecond(false);
    EXPECT_EQ(shards.size(), 18U + 10);
    EXPECT_EQ(sparkCount, 0);
}

}  // namespace
}  // namespace corvane
