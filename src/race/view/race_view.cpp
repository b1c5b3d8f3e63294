#include "race/view/race_view.h"

#include <limits>

#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"
#include "race/effects/car_damage.h"
#include "race/race_runner.h"
#include "race/state/race_state.h"
#include "race/track_geometry.h"
#include "race/view/race_hud.h"
#include "ui_kit/look.h"

namespace corvane {
namespace {

// How quickly the camera takes up the roll, its look ahead and a wrecked car's x, a second: it lags a steady change
// by 2 / rate seconds.
constexpr float rollRate = 10;
constexpr float aheadRate = 8;
constexpr float lockRate = 8;
// Some three car lengths, enough to see a draft coming or a wreck in time.
constexpr float roadWantedAhead = 7;
// Of the free screen along the road; the rest shows the cars behind.
constexpr float mostShareAhead = 0.7F;

// From `from`, how far the free part of the screen reaches in the direction `way`.
float roomAlong(const Rect& free, Vec2 from, Vec2 way) {
    constexpr float level = 1e-4F;
    float room = std::numeric_limits<float>::max();
    if (way.x > level) room = std::min(room, (free.right() - from.x) / way.x);
    if (way.x < -level) room = std::min(room, (free.x - from.x) / way.x);
    if (way.y > level) room = std::min(room, (free.bottom() - from.y) / way.y);
    if (way.y < -level) room = std::min(room, (free.y - from.y) / way.y);
    return std::max(room, 0.0F);
}

constexpr ParticleLook smokeLook{
    .capacity = 160, .fadeFrom = 0.2F, .startScale = 0.6F, .endScale = 2, .lengthScale = 1.3F};
constexpr int stepsBetweenPuffs = 3;
constexpr Color tireSmokeColor = Color::rgb(0xDCDCDC);
constexpr Color engineSmokeColor = Color::rgb(0x87879B);
// The race gives its emitters' speeds and sizes in these fractions of a world unit.
constexpr float emitterSpeedUnit = 0.2F;
constexpr float emitterSizeUnit = 0.1F;
constexpr float usualTrail = 0.5F;
constexpr float longestSpark = 0.8F;  // seconds; by then it has left the screen

// One system serves the whole field, with room for what each car may throw, so that the cars out of sight in a
// pile-up never take the room of those in view. `cars` may be 0.
ParticleLook particleLook(const DamageParticleLook& look, int cars) {
    return {.capacity = look.maxParticles * std::max(cars, 1),
            .fadeFrom = look.fadeFrom,
            .startScale = look.startScale,
            .endScale = look.endScale,
            .scaleUntil = look.scaleUntil,
            .easedScale = look.easedScale,
            .lengthScale = look.lengthScale,
            .velocityScale = look.velocityScale};
}

int damagedCars(const RaceRunner& runner) {
    return static_cast<int>(
        std::ranges::count_if(runner.carObjects(), [](const Object* car) { return car->get<CarDamage>() != nullptr; }));
}

EmitParticle emitInto(ParticleSystem& system) {
    return [&system](const DamageParticle& particle) {
        system.emit({particle.position, particle.velocity, particle.color, particle.size, particle.life});
    };
}

Engine& engineOf(const RaceRunner& runner) {
    return runner.carObjects().front()->scene().engine();
}

}  // namespace

float lookAhead(Vec2 screen, float roll, float cameraSize) {
    const Rect free{0, scoreboardHeight, screen.x, std::max(screen.y - scoreboardHeight - cockpitHeight, 1.0F)};
    const Vec2 centre = screen / 2.0F;
    const Vec2 ahead = cameraTurn(roll).direction({0, 1});
    const float roomAhead = roomAlong(free, centre, ahead);
    const float roomBehind = roomAlong(free, centre, -ahead);
    const float unitsPerWorld = screen.y / 2 / cameraSize;
    const float wanted = std::min(roadWantedAhead * unitsPerWorld, (roomAhead + roomBehind) * mostShareAhead);
    return std::max(wanted - roomAhead, 0.0F) / unitsPerWorld;
}

RaceView::RaceView(const RaceRunner& runner)
    : runner_(runner),
      race_(runner.state()),
      scenery_(engineOf(runner).resources(), race_),
      smoke_(smokeLook, engineOf(runner).resources().texture("Scenery/puff")),
      debris_(particleLook(CarDamageDebris::look, damagedCars(runner))),
      // The sparks of a car that scrapes the wall share the system, and have one car's room of their own.
      sparks_(particleLook(CarDamageSparks::look, damagedCars(runner) + 1)),
      camera_{.roll = {.value = race_.director.cameraRoll},
              .ahead = {.value = lookAhead(engineOf(runner).screen().units(), race_.director.cameraRoll,
                                           race_.director.cameraSize)}},
      lastCamera_(camera_) {
    for (std::size_t index = 0; index < race_.field.size(); ++index) {
        const Object& object = *runner.carObjects()[index];
        const CarView& car = cars_.emplace_back(object, race_.field[index], runner.services().cars);
        if (auto* damage = object.get<CarDamage>()) bindDamage(*damage, car);
    }
}

void RaceView::bindDamage(CarDamage& damage, const CarView& car) {
    damage.debris.setLivery(car.livery() ? &car.livery()->image() : nullptr);
    damage.debris.emit = emitInto(debris_);
    damage.sparks.emit = emitInto(sparks_);
}

void RaceView::afterStep() {
    lastCamera_ = camera_;
    camera_.roll.follow(race_.director.cameraRoll, rollRate);
    // The room ahead grows and shrinks steeply with the roll.
    camera_.ahead.follow(lookAhead(engine().screen().units(), camera_.roll.value, race_.director.cameraSize),
                         aheadRate);
    const CarState& player = race_.playerCar();
    if (player.hasCrashed()) camera_.x.follow(player.position.x, lockRate);

    scenery_.step();
    for (ParticleSystem* system : {&smoke_, &debris_, &sparks_}) system->advance(stepSeconds);
    for (const CarState& car : race_.field) {
        if (car.sparksLeft.playing) emitSparks(car, car.sparksLeft, -1);
        if (car.sparksRight.playing) emitSparks(car, car.sparksRight, 1);
        if (car.tireSmoke.cleared) smoke_.clear(car.carNum);
        if (car.tireSmoke.playing) emitSmoke(car, car.tireSmoke, {0, -0.6F}, tireSmokeColor);
        if (car.engineSmoke.playing) emitSmoke(car, car.engineSmoke, {0, 0.6F}, engineSmokeColor);
    }
}

// The exact motion of the spring over one step, towards a target that holds still for it, so that no rate is too
// stiff for the step.
void RaceView::Glide::follow(float target, float rate) {
    const float offset = value - target;
    const float kick = (speed + rate * offset) * stepSeconds;
    const float decay = std::exp(-rate * stepSeconds);
    speed = (speed - rate * kick) * decay;
    value = target + (offset + kick) * decay;
}

void RaceView::emitSparks(const CarState& car, const Emitter& emitter, float side) {
    if (emitter.maxParticles.value_or(1) <= 0) return;
    Random& random = engine().effectsRandom();
    const float speed = emitter.startSpeed.value_or(70) * emitterSpeedUnit * random.range(0.5F, 1.0F);
    const Vec2 velocity{random.range(-1.5F, 1.5F), -speed};
    sparks_.emit({.position = car.toWorld() * (carHalfSize * Vec2{side, random.range(-0.8F, 0.8F)}),
                  .velocity = emitter.backwards ? velocity : car.toWorld().direction(velocity),
                  .color = Color::rgb(0xFFA020).mixed(Color::rgb(0xFFF6C0), random.value()),
                  .size = 0.06F,
                  .life = std::min(emitter.lifetime.value_or(0.25F), longestSpark) * random.range(0.6F, 1.4F),
                  .stretch = std::max(emitter.trailLength.value_or(usualTrail), 0.0F) / usualTrail});
}

void RaceView::emitSmoke(const CarState& car, const Emitter& emitter, Vec2 source, Color color) {
    constexpr float thinnest = 0.3F;
    // Smoke out of sight would use up the puffs that the player can see.
    const bool near = std::abs(car.position.y - race_.playerCar().position.y) < 2.5F * race_.director.cameraSize;
    if (!near || (race_.steps + car.carNum) % stepsBetweenPuffs != 0 || emitter.maxParticles.value_or(1) <= 0) return;
    Random& random = engine().effectsRandom();
    const float opacity = emitter.color ? thinnest + static_cast<float>(emitter.color->a) / 255 : 0.5F;
    smoke_.emit(
        {.position = car.toWorld() * source,
         .velocity = {random.range(-0.7F, 0.7F), -std::max(emitter.startSpeed.value_or(40), 0.0F) * emitterSpeedUnit},
         .color = color.faded(opacity),
         .size = emitter.startSize.value_or(8) * emitterSizeUnit,
         .life = random.range(0.5F, 0.8F),
         .source = car.carNum});
}

// A glow on the asphalt, so that the player's car can be told at a glance in the pack.
void RaceView::drawPlayerMarker(Canvas& canvas) const {
    const Transform shown = runner_.carObjects().front()->shownTransform();
    const Canvas::Saved saved(canvas);
    canvas.transform(Affine::translation({shown.position.x, shown.position.z}) * Affine::rotation(-shown.yaw));
    for (const float reach : {0.16F, 0.1F, 0.04F}) {
        canvas.fill(Rect::around({0, 0}, 2.0F * (carHalfSize + reach)), look::accent.faded(0.22F), 0.3F + reach);
    }
}

Affine RaceView::worldToScreen() const {
    const float fraction = scene().stepFraction();
    const Vec2 screen = engine().screen().units();
    const float roll = std::lerp(lastCamera_.roll.value, camera_.roll.value, fraction);
    const float cameraSize = race_.director.cameraSize;
    const float playerZ = runner_.carObjects().front()->shownTransform().position.z;
    const Vec2 centre{std::lerp(lastCamera_.x.value, camera_.x.value, fraction),
                      playerZ + std::lerp(lastCamera_.ahead.value, camera_.ahead.value, fraction)};
    return Affine::translation(screen / 2.0F) * cameraTurn(roll) * Affine::scaling(Vec2(screen.y / 2 / cameraSize)) *
           Affine::translation(-centre);
}

void RaceView::onDraw(Canvas& canvas) {
    const float fraction = scene().stepFraction();
    const Vec2 screen = engine().screen().units();
    const float playerZ = runner_.carObjects().front()->shownTransform().position.z;
    const Affine worldToScreen = this->worldToScreen();

    const Canvas::Saved saved(canvas);
    canvas.transform(worldToScreen);
    scenery_.draw(canvas, worldToScreen.inverse().bounds({0, 0, screen.x, screen.y}), playerZ, fraction);
    drawPlayerMarker(canvas);
    for (CarView& car : cars_) car.draw(canvas);
    for (const ParticleSystem* system : {&smoke_, &debris_, &sparks_})
        system->draw(canvas, (1 - fraction) * stepSeconds);
}

}  // namespace corvane
