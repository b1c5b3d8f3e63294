#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "race/effects/body_deform.h"
#include "race/effects/body_shape.h"
#include "race/effects/cockpit_zones.h"

namespace corvane {

class Random;
struct CarState;

// Lengths are in the body's local units.
struct BodyDamageSettings {
    // The side of the square that strikes when no body is behind a hit.
    float dentRadius = 2.6F;
    // How far a hit of full severity drives in.
    float dentStrength = 1.3F;
    float maxDent = 1.8F;
    float minSeverity = 0.05F;
    // How much, and how far out, the metal beside a fold comes with it.
    float crumpleSpread = 0.35F;
    int crumplePasses = 2;
    // The nose and tail fold this much deeper, over this share of the length, from this severity on.
    float endDentGain = 1.9F;
    float endZoneFrac = 0.28F;
    float endYieldSeverity = 0.55F;
};

// The bodywork of one car, which impacts push in vertex by vertex. It is only ever drawn: nothing in the race depends
// on it. An impact allocates nothing. A body without vertices is inert. The car must outlive it.
class CarBodyDamage {
public:
    using Striker = sim::BodyDeform::Striker;

    CarBodyDamage(const CarState& car, const BodyShape& shape, BodyDamageSettings settings = {});

    void ConfigureCore(const CockpitZone& zone);
    const CockpitZone& core() const { return core_; }

    // `severity` runs from 0 to 1, and `share` is how much of the crush this body takes. Dents only ever deepen.
    void OnImpact(const Striker& striker, float severity, float share);
    void OnImpact(Vec2 worldPoint, Vec2 worldInward, float severity);
    // Hits around the edge: anywhere, or near the side that `worldInward` pushes into.
    void ApplyWreckOnset(int hits, float severity, Random& random);
    void ApplyWreckOnset(int hits, float severity, Vec2 worldInward, float spreadDeg, Random& random);
    void RepairFull();

    // How readily the body gives way at that point: 0 in the cockpit, 1 on a door, more at the ends.
    float ComplianceAt(Vec2 worldPoint, float severity) const;
    // 0 to 1, on average over the body.
    float DentAmount() const { return dentAmount_; }
    // Where the deepest dent is, or the car when there is none.
    Vec2 DragPointWorld() const;

    std::span<const Vec2> baseVertices() const { return base_; }
    std::span<const Vec2> vertices() const { return current_; }
    Affine toWorld() const;

    // Called inside an impact that raised DentAmount, with the middle of what moved and the rise.
    std::function<void(Vec2 worldPoint, float dentGained)> Dented;

private:
    struct Grid {
        int vertsX;
        int vertsY;
    };

    static std::optional<Grid> findGrid(std::span<const Vec2> vertices);
    void RecomputeDeformWeights();
    void ApplyEdgeHit(float angle, float severity, Random& random);
    // Into `disp_` and `region_`. False when the striker pushes nothing further in than it is.
    bool stamp(const Striker& striker, float severity, float share);
    void commitDent();
    void measureDent();
    float endGain(std::size_t vertex, float yield) const { return 1 + yield * (dentGain_[vertex] - 1); }

    const CarState& car_;
    Affine toCar_;
    BodyDamageSettings settings_;
    CockpitZone core_;

    std::vector<Vec2> base_;
    std::vector<Vec2> current_;
    Vec2 extents_{0};
    std::optional<Grid> grid_;
    std::vector<float> deformWeight_;
    std::vector<float> dentGain_;
    std::vector<float> dentLimit_;
    float dentAmount_ = 0;
    int deepest_ = -1;

    // The work of one impact.
    std::vector<Vec2> disp_;
    std::vector<Vec2> dispScratch_;
    std::vector<std::uint8_t> region_;
    std::vector<std::uint8_t> regionScratch_;
};

}  // namespace corvane
