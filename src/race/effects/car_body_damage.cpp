/*
 * Pushes a car's vertices inwards on impact and keeps their undamaged places beside the current
 * ones. An impact writes the wanted displacements and a mark for each vertex into shared work
 * buffers; on a regular grid the marks are then widened and the displacements smoothed, and last
 * the marked vertices are capped, stored and measured. Wreck hits take the same path. The weights
 * and limits for each vertex come from the core zone and the settings, so they are worked out
 * again whenever the zone changes.
 */
#include "race/effects/car_body_damage.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "race/effects/damage_rates.h"
#include "race/state/car_state.h"

namespace corvane {
namespace {

namespace BodyDeform = sim::BodyDeform;

// By what share the hits that open a wreck differ from each other.
constexpr float edgeHitVariation = 0.3F;

Vec2 halfSizeOf(std::span<const Vec2> vertices) {
    Vec2 low = vertices.empty() ? Vec2{0} : vertices.front();
    Vec2 high = low;
    for (const Vec2 vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    // The floor keeps later divisions by the extents finite, even for an empty or flat body.
    return glm::max((high - low) / 2.0F, 0.001F);
}

// Both take a vertex's place across the body, from 0 to 1 along each axis.
float deformWeightAt(Vec2 place, const CockpitZone& core) {
    if (core.widthFrac <= 0 || core.heightFrac <= 0) return 1;
    // Negative on both axes inside the core, so the clamp below gives 0 there. With a falloff of
    // 0.1, a vertex 0.05 beyond the core's edge weighs 0.5.
    const Vec2 outside =
        glm::abs(place - Vec2{core.centerX, core.centerZ}) - Vec2{core.widthFrac, core.heightFrac} / 2.0F;
    return clamp01(std::max(outside.x, outside.y) / core.falloffFrac);
}

float dentGainAt(Vec2 place, const BodyDamageSettings& settings) {
    if (settings.endDentGain <= 1 || settings.endZoneFrac <= 0) return 1;
    // With a gain of 1.9 over a zone of 0.28, the very tip gets 1.9, a vertex at 0.14 gets 1.45,
    // and from 0.28 inwards it is 1.
    const float fromEnd = std::min(place.x, 1 - place.x) / settings.endZoneFrac;
    return std::lerp(settings.endDentGain, 1.0F, std::min(fromEnd, 1.0F));
}

}  // namespace

CarBodyDamage::CarBodyDamage(const CarState& car, const BodyShape& shape, BodyDamageSettings settings)
    : car_(car),
      toCar_(shape.toCar),
      settings_(settings),
      base_(shape.vertices),
      current_(base_),
      extents_(halfSizeOf(base_)),
      grid_(findGrid(base_)),
      deformWeight_(base_.size()),
      dentGain_(base_.size()),
      dentLimit_(base_.size()),
      disp_(base_.size()),
      dispScratch_(base_.size()),
      region_(base_.size()),
      regionScratch_(base_.size()) {
    RecomputeDeformWeights();
}

void CarBodyDamage::ConfigureCore(const CockpitZone& zone) {
    // The lower bound on the falloff matters because deformWeightAt divides by it.
    core_ = {clamp01(zone.widthFrac), clamp01(zone.heightFrac), clamp01(zone.centerX), clamp01(zone.centerZ),
             std::clamp(zone.falloffFrac, 0.01F, 0.5F)};
    RecomputeDeformWeights();
}

void CarBodyDamage::OnImpact(const Striker& striker, float severity, float share) {
    if (severity < settings_.minSeverity || share <= 0) return;
    if (!stamp(striker, clamp01(severity), clamp01(share))) return;
    if (grid_) {
        // The marks widen first, so that the smoothing also reaches the ring of vertices just
        // beyond those that were struck.
        BodyDeform::Dilate(region_, grid_->vertsX, grid_->vertsY, regionScratch_);
        BodyDeform::Crumple(disp_, grid_->vertsX, grid_->vertsY, deformWeight_, region_, settings_.crumpleSpread,
                            settings_.crumplePasses, dispScratch_);
    }
    commitDent();
}

void CarBodyDamage::OnImpact(Vec2 worldPoint, Vec2 worldInward, float severity) {
    // The radius is in local units but the striker stands in the world, so it is scaled by the
    // length of one local unit.
    const float width = std::max(glm::length(toCar_.xAxis), 1e-4F) * settings_.dentRadius;
    OnImpact(Striker::Point(worldPoint, worldInward, width), severity, 1);
}

void CarBodyDamage::ApplyWreckOnset(int hits, float severity, Random& random) {
    for (int hit = 0; hit < hits; ++hit) ApplyEdgeHit(toRadians(random.range(0.0F, 360.0F)), severity, random);
}

void CarBodyDamage::ApplyWreckOnset(int hits, float severity, Vec2 worldInward, float spreadDeg, Random& random) {
    const Vec2 outward = toWorld().inverse().direction(-worldInward);
    // A blow without a direction cannot be aimed, so the hits land anywhere.
    if (glm::dot(outward, outward) < 1e-10F) return ApplyWreckOnset(hits, severity, random);

    // ApplyEdgeHit multiplies by the extents, so they are divided out here. For outward (1, 1) and
    // extents (4.5, 3) the angle is about 56 degrees, which leads to the edge point (2.5, 2.5), in
    // the wanted direction.
    const float aim = std::atan2(outward.y / extents_.y, outward.x / extents_.x);
    for (int hit = 0; hit < hits; ++hit) {
        ApplyEdgeHit(aim + toRadians(random.range(-spreadDeg, spreadDeg)), severity, random);
    }
}

void CarBodyDamage::RepairFull() {
    current_ = base_;
    measureDent();
}

float CarBodyDamage::ComplianceAt(Vec2 worldPoint, float severity) const {
    if (base_.empty()) return BodyDeform::RigidPartner;
    const Vec2 point = toWorld().inverse() * worldPoint;
    const auto squaredDistance = [point](Vec2 vertex) { return glm::dot(vertex - point, vertex - point); };
    // Searched among the undamaged places, so existing dents do not change the answer.
    const auto nearest = std::ranges::min_element(base_, {}, squaredDistance) - base_.begin();
    return deformWeight_[nearest] *
           endGain(nearest, BodyDeform::EndYield(clamp01(severity), settings_.endYieldSeverity));
}

Vec2 CarBodyDamage::DragPointWorld() const {
    // A negative index means no dent, and the body's origin stands in.
    return toWorld() * (deepest_ < 0 ? Vec2{0} : current_[deepest_]);
}

Affine CarBodyDamage::toWorld() const {
    return car_.toWorld() * toCar_;
}

std::optional<CarBodyDamage::Grid> CarBodyDamage::findGrid(std::span<const Vec2> vertices) {
    // Positions come from float arithmetic, so equal coordinates may differ slightly.
    const auto same = [](float a, float b) { return std::abs(a - b) <= 1e-4F; };
    std::size_t columns = 0;
    while (columns < vertices.size() && same(vertices[columns].y, vertices[0].y)) ++columns;
    // The first run of equal y is taken as the row length: 153 vertices with a first run of 17
    // make 9 rows. A remainder rules out a grid.
    if (columns < 2 || vertices.size() % columns != 0) return std::nullopt;

    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const std::size_t column = index % columns;
        const Vec2 vertex = vertices[index];
        // Each vertex must share its x with the first row and its y with the start of its own row.
        if (!same(vertex.x, vertices[column].x) || !same(vertex.y, vertices[index - column].y)) return std::nullopt;
    }
    return Grid{static_cast<int>(columns), static_cast<int>(vertices.size() / columns)};
}

void CarBodyDamage::RecomputeDeformWeights() {
    for (std::size_t index = 0; index < base_.size(); ++index) {
        const Vec2 place = glm::clamp((extents_ + base_[index]) / (2.0F * extents_), 0.0F, 1.0F);
        deformWeight_[index] = deformWeightAt(place, core_);
        dentGain_[index] = dentGainAt(place, settings_);
        // With the default settings a vertex of weight 1 at the very tip may move 1.8 * 1.9 = 3.42
        // units, and one inside the core not at all.
        dentLimit_[index] = settings_.maxDent * deformWeight_[index] * dentGain_[index];
    }
    measureDent();
}

void CarBodyDamage::ApplyEdgeHit(float angle, float severity, Random& random) {
    const Vec2 edge = Vec2{std::cos(angle), std::sin(angle)} * extents_;
    const Affine world = toWorld();
    // The push runs from the edge towards the centre. A severity of 0.55 varies between 0.385 and
    // 0.715.
    OnImpact(world * edge, world.direction(-edge), severity * random.range(1 - edgeHitVariation, 1 + edgeHitVariation));
}

bool CarBodyDamage::stamp(const Striker& striker, float severity, float share) {
    const Affine world = toWorld();
    const Vec2 localInward = world.inverse().direction(striker.inward);
    // Local units per world unit along the push, which converts depths both ways below.
    const float localPerWorld = glm::length(localInward);
    if (localPerWorld < 1e-6F) return false;
    const Vec2 inward = localInward / localPerWorld;
    // A world distance, as Intrusion works in the world. At severity 0.5, strength 1.3 and 2 local
    // units per world unit it is 0.325, which the target turns back into 0.65.
    const float press = severity * settings_.dentStrength / std::max(localPerWorld, 1e-4F);
    const float yield = BodyDeform::EndYield(severity, settings_.endYieldSeverity);

    bool marked = false;
    for (std::size_t index = 0; index < base_.size(); ++index) {
        // Filled in for unmarked vertices too, since the smoothing reads neighbours and the marks
        // may still spread to them.
        disp_[index] = current_[index] - base_[index];
        // Measured from the undamaged place, so repeating the same hit reaches the same target
        // instead of adding up.
        const float depth = BodyDeform::Intrusion(striker, world * base_[index], press * endGain(index, yield));
        const float target = localPerWorld * deformWeight_[index] * share * depth;
        // Only what is missing along the push: with a target of 0.65 and 0.5 already there, 0.15
        // is added.
        const float further = target - glm::dot(disp_[index], inward);
        // The target is tested as well, because a vertex dented the opposite way would have
        // something missing even where the striker does not reach it.
        region_[index] = target > 0 && further > 0;
        if (!region_[index]) continue;
        disp_[index] += inward * further;
        marked = true;
    }
    return marked;
}

void CarBodyDamage::commitDent() {
    float movement = 0;
    Vec2 positionSum{0};
    for (std::size_t index = 0; index < base_.size(); ++index) {
        if (!region_[index]) continue;
        const float depth = glm::length(disp_[index]);
        // A push too small to have a direction is no push at all.
        const float allowed = depth <= dentLimit_[index] ? 1 : depth > 1e-5F ? dentLimit_[index] / depth : 0;
        // The cap shortens the whole displacement and keeps its direction: a depth of 4 under a
        // limit of 2 is halved.
        const Vec2 position = base_[index] + disp_[index] * allowed;
        const float moved = glm::distance(position, current_[index]);
        current_[index] = position;
        movement += moved;
        // Weighted by distance moved, so the reported point lies where the metal gave way most.
        positionSum += position * moved;
    }

    // Has to be read before measureDent overwrites it.
    const float before = dentAmount_;
    measureDent();
    if (Dented && movement > 1e-6F && dentAmount_ > before) {
        Dented(toWorld() * (positionSum / movement), dentAmount_ - before);
    }
}

void CarBodyDamage::measureDent() {
    // Must run after each change to the current vertices or the limits, as readers get the stored
    // result.
    dentAmount_ = sim::DamageDrag::DentAmount(base_, current_, dentLimit_, deepest_);
}

}  // namespace corvane
