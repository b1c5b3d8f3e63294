/*
 * The tests follow a blow from a physics contact to the moved vertices of a car's mesh.
 * CarImpactDents decides whether a contact counts and how severe it is, and passes a severity and
 * a share to CarBodyDamage, which pushes vertices in and reports the gain through Dented. The
 * first tests strike the body directly, and the later ones go through the Crash fixture and read
 * the severity back from the depth of a door. Depths are in the mesh's local units, while
 * positions and strikers are in world units.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "race/effects/car_body_damage.h"
#include "race/effects/car_impact_dents.h"
#include "race/state/car_state.h"

namespace corvane {
namespace {

using sim::BodyDeform::Striker;
using Phase = Contact::Phase;

// 11 by 11 vertices, a local unit apart, on a car 1 wide and 2 long.
const BodyShape shape = bodyGrid(11, 11, {10, 10}, {1, 2});
// Indices run row by row. Columns go from tail to nose and rows from the left side to the right,
// so the right door is 10 * 11 + 5 = 115.
constexpr int vertex(int column, int row) {
    return row * 11 + column;
}
constexpr int leftDoor = vertex(5, 0);
constexpr int rightDoor = vertex(5, 10);
constexpr int nose = vertex(10, 5);
constexpr int roof = vertex(5, 5);
// Without spread a dent does not buckle the vertices beside it, so the depths can be worked out
// exactly.
constexpr BodyDamageSettings sharp{.crumpleSpread = 0};

float depth(const CarBodyDamage& body, int index) {
    return glm::distance(body.vertices()[index], body.baseVertices()[index]);
}

// Both walls just touch the car's outline, at half its width and half its length, so the whole
// depth comes from the severity.
const Striker wallOnTheRight = Striker::Plane({0.5F, 0}, {-1, 0});
const Striker wallAhead = Striker::Plane({0, 1}, {0, -1});

// Depth is 1.3 times severity and share, with severity capped at 1 and 0.04 too weak to count. One
// unit further in, 1.3 leaves 0.3. The nose gives more above 0.55, up to 1.9 times as much at full
// severity.
TEST(CarBodyDamage, ADentIsAsDeepAsItsSeverityShareAndPlaceMakeIt) {
    const struct {
        const Striker& striker;
        float severity;
        float share;
        int vertex;
        float depth;
    } cases[] = {
        {wallOnTheRight, 0.04F, 1, rightDoor, 0},   {wallOnTheRight, 0.5F, 1, rightDoor, 0.65F},
        {wallOnTheRight, 1.5F, 1, rightDoor, 1.3F}, {wallOnTheRight, 1, 0.5F, rightDoor, 0.65F},
        {wallOnTheRight, 1, 1, vertex(5, 9), 0.3F}, {wallOnTheRight, 1, 1, leftDoor, 0},
        {wallAhead, 0.55F, 1, nose, 0.55F * 1.3F},  {wallAhead, 1, 1, nose, 1.9F * 1.3F},
    };
    const CarState car;
    for (const auto& row : cases) {
        // A new body for each row, as dents stay and a deeper one would hide the next.
        CarBodyDamage body(car, shape, sharp);
        body.OnImpact(row.striker, row.severity, row.share);
        EXPECT_NEAR(depth(body, row.vertex), row.depth, 1e-4) << "case " << &row - cases;
    }
}

TEST(CarBodyDamage, ATurnedCarIsDentedWhereItWasStruckAndSaysWhere) {
    const CarState car{.position = {3, -40}, .yaw = 90};
    CarBodyDamage body(car, shape);
    std::vector<std::pair<Vec2, float>> reports;
    body.Dented = [&](Vec2 point, float gained) { reports.emplace_back(point, gained); };

    // At yaw 90 the nose points along x and ends at 3 + 1 = 4, so a blow at 9 misses. Without a
    // dent the drag point falls back to the car's position.
    body.OnImpact({9, -40}, {-1, 0}, 1);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(body.DragPointWorld(), car.position);

    body.OnImpact({4, -40}, {-1, 0}, 1);
    // This 4 is in local units, unlike the 4 in the contact point above it.
    EXPECT_LT(body.vertices()[nose].x, 4);
    EXPECT_EQ(depth(body, rightDoor), 0);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_LT(glm::distance(reports[0].first, Vec2{3.6F, -40}), 0.15F);
    EXPECT_LT(glm::distance(body.DragPointWorld(), Vec2{3.6F, -40}), 0.15F);
    // The gain equals the whole dent amount here because the body was unmarked before.
    EXPECT_EQ(reports[0].second, body.DentAmount());

    const float first = depth(body, nose);
    body.OnImpact({4, -40}, {-1, 0}, 0.3F);
    // A weaker blow in the same place adds nothing: a vertex goes to the deepest dent so far, not
    // to the sum of them.
    EXPECT_EQ(depth(body, nose), first);

    body.RepairFull();
    EXPECT_EQ(body.DentAmount(), 0);
    EXPECT_EQ(depth(body, nose), 0);
}

TEST(CarBodyDamage, NoStrikerMovesTheCockpitOrPassesALimit) {
    const CarState car;
    CarBodyDamage body(car, shape);
    body.ConfigureCore(CockpitZones::Get("arc25"));
    // The whole car lies behind this plane, so each vertex is pushed to its limit. That exposes
    // the limits themselves: 0 at the cockpit, half within its falloff, 1.8 at the door and 1.9
    // times that at the nose.
    body.OnImpact(Striker::Plane({-5, 0}, {-1, 0}), 1, 1);
    EXPECT_EQ(depth(body, roof), 0);
    EXPECT_NEAR(depth(body, vertex(7, 5)), 1.8F * 0.5F, 1e-4);
    EXPECT_NEAR(depth(body, rightDoor), 1.8F, 1e-4);
    EXPECT_NEAR(depth(body, nose), 1.8F * 1.9F, 1e-4);

    EXPECT_EQ(body.ComplianceAt({0, 0}, 1), 0);
    EXPECT_FLOAT_EQ(body.ComplianceAt({0, 3}, 0.5F), 1);
    EXPECT_FLOAT_EQ(body.ComplianceAt({0, 3}, 1), 1.9F);

    body.ConfigureCore({.widthFrac = 1.4F, .falloffFrac = 0.001F});
    // Fractions are clamped when set: 1.4 comes down to 1 and 0.001 goes up to 0.01.
    EXPECT_EQ(body.core(), (CockpitZone{.widthFrac = 1, .falloffFrac = 0.01F}));
    body.ConfigureCore(CockpitZones::Get("cup25"));
    EXPECT_EQ(body.ComplianceAt({0, 0}, 1), 1);
}

TEST(CarBodyDamage, OnlyAGridBucklesBesideTheDentAndNoMeshAtAllIsInert) {
    BodyShape irregular = shape;
    // One vertex moved by 0.1 is enough for the mesh to stop counting as a grid. It still dents,
    // but does not buckle.
    irregular.vertices[roof].x += 0.1F;
    const CarState car;
    CarBodyDamage grid(car, shape);
    CarBodyDamage other(car, irregular);
    CarBodyDamage inert(car, {});
    for (CarBodyDamage* body : {&grid, &other, &inert}) body->OnImpact(wallOnTheRight, 0.5F, 1);

    // The direct dent of 0.65 does not reach one unit in, so any movement here comes from
    // buckling, which stops before the next row.
    EXPECT_GT(depth(grid, vertex(5, 9)), 0.05F);
    EXPECT_EQ(depth(grid, vertex(5, 8)), 0);
    EXPECT_EQ(depth(other, vertex(5, 9)), 0);
    EXPECT_NEAR(depth(other, rightDoor), 0.65F, 1e-4);
    EXPECT_EQ(inert.DentAmount(), 0);
    EXPECT_EQ(inert.ComplianceAt({0, 0}, 1), 1);
}

// A car at the origin with a wall, or another car, against its right side.
struct Crash {
    // Opening hits are off by default, so that a test sees the dents of its own contacts alone.
    explicit Crash(ImpactDentSettings settings = {.wreckOnsetHits = 0}, std::uint64_t seed = 1)
        : random(seed), dents(car, body, random, settings) {}

    void touch(Phase phase, double now, CarImpactDents::Partner partner = {}, float closingSpeed = 0) {
        const Contact contact{.phase = phase,
                              .self = &self,
                              .other = &beside,
                              .normal = {-1, 0},
                              .relativeVelocity = {-closingSpeed, 0},
                              .pointSlots = {Vec2{0.5F, -0.4F}, Vec2{0.5F, 0.4F}},
                              .pointCount = 2};
        dents.onContact(contact, partner, now);
    }

    // The severity, times the share, that the depth of the door shows. It mends the door for the next.
    float takeDent() {
        // Dividing by 1.3 undoes the door's depth factor. That holds up to a severity of 1, where
        // the cap sets in.
        const float severity = depth(body, rightDoor) / 1.3F;
        body.RepairFull();
        return severity;
    }

    // The order of these members matters: dents is built from the random source, car and body, so
    // they must be declared before it.
    Random random;
    CarState car{.speed = 200, .isWrecking = true};
    CarBodyDamage body{car, shape, sharp};
    CarImpactDents dents;
    Body self{{.half = {0.5F, 1}}};
    Body beside{{.centre = {1, 0}, .half = {0.5F, 1}}};
};

TEST(CarImpactDents, SeverityAddsUpOnlyWhileWrecking) {
    Crash crash;
    crash.car.isWrecking = false;
    crash.touch(Phase::Begin, 0, {}, 20);
    crash.touch(Phase::Stay, 1, {}, 20);
    EXPECT_EQ(crash.body.DentAmount(), 0);

    crash.car.isWrecking = true;
    crash.touch(Phase::Begin, 2, {}, 20);
    EXPECT_NEAR(crash.takeDent(), 0.65F, 1e-4);

    const CarState swiper{.speed = 195.5F, .laneticker = 3};
    crash.touch(Phase::Begin, 3, {.car = &swiper}, 5.25F);
    // The terms add up to 1.31; times 0.6 and halved between two equal masses that is 0.393, well
    // below the cap.
    EXPECT_NEAR(crash.takeDent(), 0.6F * (0.06F + 0.75F + 0.25F + 0.25F) / 2, 1e-4);
}

TEST(CarImpactDents, TheOtherCarsMassAndBodyworkTakeTheirShare) {
    Crash crash;
    const CarState other{.position = {1, 0}, .speed = 200};
    crash.beside.dynamics.mass = 3;
    crash.touch(Phase::Begin, 0, {.car = &other});
    // Masses of 1 and 3 give this car 3 / 4 of the crush. Once the other body is all cockpit and
    // cannot yield, this car takes the whole of it.
    EXPECT_NEAR(crash.takeDent(), 0.65F * 0.75F, 1e-4);

    CarBodyDamage allCockpit(other, shape);
    allCockpit.ConfigureCore({.widthFrac = 1, .heightFrac = 1});
    crash.touch(Phase::Begin, 1, {&other, &allCockpit});
    EXPECT_NEAR(crash.takeDent(), 0.65F, 1e-4);
}

// A new hit is refused after 0.03 seconds and accepted after 0.06. A scrape is a tenth as deep and
// needs more time: 0.58 seconds is too short, 0.62 is enough. The hit at 1.31 shows that a scrape
// just before does not hold back a hit.
TEST(CarImpactDents, DentsAndScrapesKeepTheirDistanceInTime) {
    const struct {
        Phase phase;
        double now;
        float severity;
    } steps[] = {
        {Phase::Begin, 0, 0.65F},   {Phase::Begin, 0.03, 0},     {Phase::Begin, 0.06, 0.65F},
        {Phase::Stay, 0.64, 0},     {Phase::Stay, 0.68, 0.065F}, {Phase::Stay, 1.2, 0},
        {Phase::Stay, 1.3, 0.065F}, {Phase::Begin, 1.31, 0.65F}, {Phase::End, 5, 0},
    };
    Crash crash;
    for (const auto& step : steps) {
        crash.touch(step.phase, step.now);
        EXPECT_NEAR(crash.takeDent(), step.severity, 1e-4) << "at " << step.now;
    }
}

TEST(CarImpactDents, AWreckOpensOnceWithHitsOnTheSideThatWasJustStruck) {
    const auto leftSideIsDented = [](double secondsSinceHit, std::uint64_t seed) {
        Crash crash({}, seed);
        crash.car.isWrecking = false;
        // This contact comes before the wreck, so it leaves no dent, but its side is remembered
        // for the opening hits.
        crash.touch(Phase::Begin, 10);
        crash.dents.checkWreckOnset(10);
        EXPECT_EQ(crash.body.DentAmount(), 0);

        crash.car.isWrecking = true;
        crash.dents.checkWreckOnset(10 + secondsSinceHit);
        const float opening = crash.body.DentAmount();
        EXPECT_GT(opening, 0);
        crash.dents.checkWreckOnset(12);
        EXPECT_EQ(crash.body.DentAmount(), opening);
        // Indices below vertex(0, 5) are the five rows left of the centre line.
        for (int index = 0; index < vertex(0, 5); ++index) {
            if (depth(crash.body, index) > 0) return true;
        }
        return false;
    };
    int strays = 0;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        // After 0.4 seconds the struck side still binds the hits, for each seed. After 0.6 it no
        // longer does, so more than half of the seeds must also mark the left.
        EXPECT_FALSE(leftSideIsDented(0.4, seed));
        strays += leftSideIsDented(0.6, seed);
    }
    EXPECT_GT(strays, 10);
}

}  // namespace
}  // namespace corvane
