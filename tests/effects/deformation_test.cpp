/*
 * These tests check the arithmetic beneath dents, debris and damage drag against numbers worked
 * out by hand, without a car or a race. Most cases probe an edge: zero or negative input, equal
 * bounds, or a mesh whose size does not match. Where a function also returns a value through a
 * reference, such as carry or shift, the test passes the same variable on to the next call, so the
 * order of those calls matters.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "race/effects/body_deform.h"
#include "race/effects/damage_rates.h"

namespace corvane::sim {
namespace {

using BodyDeform::Striker;
using testing::ElementsAre;

// A striker is pushed along its normal by the press, and the depth is how far the point then lies
// behind the front face. The square's face moves from x = 0 to 1, so a point at 0.5 is 0.5 deep.
// The wall's zero normal acts as straight up, giving 0.5 + 0.2 = 0.7. The turned box has its
// corner at sqrt(2) - 2, which a press of 1 brings to 0.414.
TEST(BodyDeform, IntrusionIsTheWayOutThroughTheStrikersLeadingFace) {
    const Striker square = Striker::Point({0, 0}, {3, 0}, 2);
    const Striker wall = Striker::Plane({0, 0}, {0, 0});
    const Striker corner = Striker::Box({-2, 0}, {1, 1}, {-1, 1}, {1, 0});
    const Striker fromAhead = Striker::Box({0, 2}, {1, 0}, {0.5F, 1}, {0, -1});
    constexpr float diagonal = std::numbers::sqrt2_v<float>;
    const struct {
        const Striker& striker;
        Vec2 point;
        float press;
        float depth;
    } cases[] = {
        {square, {0.5F, 0}, 1, 0.5F},
        {square, {0.5F, 0.99F}, 1, 0.5F},
        {square, {0.5F, 1}, 1, 0},
        {square, {1.1F, 0}, 1, 0},
        {wall, {3, -0.2F}, 0.5F, 0.7F},
        {wall, {0, 0.6F}, 0.5F, 0},
        {corner, {0, 0}, 1, diagonal - 1},
        {corner, {0, 0.2F}, 1, diagonal - 1.2F},
        {corner, {0, -0.2F}, 1, diagonal - 1.2F},
        {fromAhead, {0.4F, 0.9F}, 0.5F, 0.4F},
    };
    for (const auto& row : cases) {
        // The loop takes rows by reference, so subtracting the array from the row's address gives
        // its index.
        EXPECT_NEAR(Intrusion(row.striker, row.point, row.press), row.depth, 1e-5) << "case " << &row - cases;
    }
    EXPECT_FLOAT_EQ(Striker::Point({0, 0}, {1, 0}, 0).half.x, 0.0005F);
}

TEST(BodyDeform, TheLighterAndSofterBodyTakesMoreOfTheCrush) {
    EXPECT_FLOAT_EQ(BodyDeform::Share(2, 1, 2, 1), 0.5F);
    EXPECT_FLOAT_EQ(BodyDeform::Share(2, 3, 2, 1), 0.75F);
    // Plain weighting by mass would give 4 / 4.2, about 0.95, but the share is held to 0.8.
    EXPECT_FLOAT_EQ(BodyDeform::Share(0.2F, 1, 4, 1), 0.8F);
    EXPECT_FLOAT_EQ(BodyDeform::Share(2, -1, 2, 1), 0);
    // With no softness on either side the masses decide alone, 6 / 8 = 0.75, instead of dividing
    // zero by zero.
    EXPECT_FLOAT_EQ(BodyDeform::Share(2, 0, 6, 0), 0.75F);
}

TEST(BodyDeform, TheEndsYieldOnlyAboveTheirThreshold) {
    EXPECT_EQ(BodyDeform::EndYield(0.55F, 0.55F), 0);
    // The yield rises evenly from the threshold to 1: (0.775 - 0.55) / 0.45 = 0.5. A threshold of
    // 1 leaves no such range and becomes a step.
    EXPECT_NEAR(BodyDeform::EndYield(0.775F, 0.55F), 0.5F, 1e-5);
    EXPECT_EQ(BodyDeform::EndYield(0, 0), 1);
    EXPECT_EQ(BodyDeform::EndYield(0.99F, 1), 0);
    EXPECT_EQ(BodyDeform::EndYield(1, 1), 1);
}

TEST(BodyDeform, ACrushFromBothEndsLeavesTheLeastLength) {
    float shift = 0;
    EXPECT_FLOAT_EQ(BodyDeform::CrushedSpan(10, 1, -4, 0.5F, shift), 9);
    EXPECT_FLOAT_EQ(shift, -0.5F);
    // Crushes of 2 and 8 would use up the whole length, so both are halved to keep 5. The middle
    // then shifts by (4 - 1) / 2 = 1.5.
    EXPECT_FLOAT_EQ(BodyDeform::CrushedSpan(10, 2, 8, 0.5F, shift), 5);
    EXPECT_FLOAT_EQ(shift, 1.5F);
}

TEST(BodyDeform, DilateGrowsOneStepAndDoesNotWrapRoundARow) {
    std::vector<std::uint8_t> region{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    std::vector<std::uint8_t> scratch;
    // Four rows of four do not fit twelve cells, so this call must change nothing; otherwise the
    // next would be a second step.
    BodyDeform::Dilate(region, 4, 4, scratch);
    BodyDeform::Dilate(region, 4, 3, scratch);
    EXPECT_THAT(region, ElementsAre(1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0));
}

TEST(BodyDeform, CrumpleMovesMarkedVerticesByThePreviousPassAlone) {
    const std::vector<Vec2> start{{8, 0}, {0, 0}, {0, 0}, {0, 4}};
    const std::vector<std::uint8_t> region{0, 1, 1, 1};
    std::vector<Vec2> scratch;

    std::vector<Vec2> moved = start;
    BodyDeform::Crumple(moved, 4, 1, {}, region, 1, 1, scratch);
    // Each marked vertex moves to the mean of its neighbours before the pass. Updating in place
    // would give the third vertex (2, 2), not (0, 2).
    EXPECT_THAT(moved, ElementsAre(Vec2(8, 0), Vec2(4, 0), Vec2(0, 2), Vec2(0, 0)));

    moved = start;
    BodyDeform::Crumple(moved, 4, 1, std::vector{1.0F, 0.5F, 0.0F, 0.0F}, region, 1, 2, scratch);
    // A weight of 0.5 goes half of the way to the mean of 4 in each pass: 0, 2, 3.
    EXPECT_THAT(moved, ElementsAre(Vec2(8, 0), Vec2(3, 0), Vec2(0, 0), Vec2(0, 4)));

    moved = start;
    BodyDeform::Crumple(moved, 1, 1, {}, region, 1, 1, scratch);
    BodyDeform::Crumple(moved, 4, 2, {}, region, 1, 1, scratch);
    // The product of -4 and -1 matches the four vertices, so the signs need a check of their own.
    BodyDeform::Crumple(moved, -4, -1, {}, region, 1, 1, scratch);
    EXPECT_EQ(moved, start);
}

TEST(BodyworkDebris, ABurstKeepsItsFractionAndDropsItsExcess) {
    float carry = 0;
    // 0.01 * 350 is 3.5: three pieces now and a half carried. Later 0.7 + 0.5 yields one piece. A
    // burst over the cap of 18 clears the carry, so the excess does not appear afterwards.
    EXPECT_EQ(BodyworkDebris::Pieces(carry, 0.01F, 350, 18), 3);
    EXPECT_NEAR(carry, 0.5F, 1e-5);
    EXPECT_EQ(BodyworkDebris::Pieces(carry, -1, 350, 18), 0);
    EXPECT_EQ(BodyworkDebris::Pieces(carry, 0.002F, 350, 18), 1);
    EXPECT_EQ(BodyworkDebris::Pieces(carry, 0.1F, 350, 18), 18);
    EXPECT_EQ(carry, 0);
}

TEST(BodyworkDebris, LoosePanelsShedWithSpeedAndSettle) {
    EXPECT_FLOAT_EQ(BodyworkDebris::Loosen(0.5F, 0.1F, 16), 1);
    EXPECT_FLOAT_EQ(BodyworkDebris::Loosen(0.5F, -1, -1), 0.5F);
    EXPECT_FLOAT_EQ(BodyworkDebris::Settle(1, 1.2F, 1.2F), 0.5F);
    EXPECT_FLOAT_EQ(BodyworkDebris::Settle(1, -3, 1.2F), 1);
    // Speed 22 is halfway from 4 to 40, so the rate is 0.5 * 0.5 * 14 = 3.5.
    EXPECT_FLOAT_EQ(BodyworkDebris::TrickleRate(0.5F, 22, 4, 40, 14), 3.5F);
    EXPECT_FLOAT_EQ(BodyworkDebris::TrickleRate(1, 4, 4, 4, 14), 0);
    EXPECT_FLOAT_EQ(BodyworkDebris::TrickleRate(1, 5, 4, 4, 14), 14);
}

TEST(DamageDrag, DentAmountLeavesOutVerticesThatMayNotMove) {
    const std::vector<Vec2> base(4, Vec2{1, 1});
    const std::vector<Vec2> dented{{9, 1}, {1, 2}, {4, 5}, {1, 1}};
    const std::vector<float> limit{0, 2, 1, 1};
    int deepest = 0;
    EXPECT_EQ(DamageDrag::DentAmount(base, base, limit, deepest), 0);
    EXPECT_EQ(deepest, -1);
    // The first vertex has a limit of 0 and is left out despite moving 8. The others give 1 / 2, 5
    // / 1 capped at 1, and 0, whose mean is 0.5.
    EXPECT_FLOAT_EQ(DamageDrag::DentAmount(base, dented, limit, deepest), 0.5F);
    EXPECT_EQ(deepest, 2);

    EXPECT_NEAR(DamageDrag::Intensity(0.09F, 0.04F, 0.14F), 0.5F, 1e-5);
    EXPECT_EQ(DamageDrag::Intensity(0.1F, 0.1F, 0.1F), 1);
}

}  // namespace
}  // namespace corvane::sim
