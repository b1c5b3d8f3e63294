/*
 * Works out how many shards and sparks damaged bodywork gives off, from its dents and the car's
 * speed. Shards depend on a looseness that dents raise and time lowers, sparks on how far the
 * vertices have moved, and both go through the same speed ramp. Nothing is stored here: the caller
 * keeps the carry and the looseness between calls.
 */
#include "race/effects/damage_rates.h"

#include <glm/geometric.hpp>

#include "engine/core/numbers.h"

namespace corvane::sim {
namespace {

float rateAtSpeed(float amount, float speed, float minSpeed, float fullSpeed, float maxRate) {
    if (speed <= minSpeed || maxRate <= 0) return 0;
    // From 4 to 40, a speed of 22 is halfway and gives half the rate. Without a proper range the
    // ramp becomes a plain switch at minSpeed, which also avoids dividing by 0.
    const float pace = fullSpeed > minSpeed ? clamp01((speed - minSpeed) / (fullSpeed - minSpeed)) : 1;
    return clamp01(amount) * maxRate * pace;
}

}  // namespace

int BodyworkDebris::Pieces(float& carry, float dentGained, float piecesPerDent, int maxBurst) {
    if (dentGained <= 0 || piecesPerDent <= 0 || maxBurst < 1) return 0;
    carry += dentGained * piecesPerDent;
    const int whole = std::max(truncateToInt(carry), 0);
    // A capped burst clears the fraction too, so that nothing of it is added to the next dent.
    carry = whole > maxBurst ? 0 : carry - static_cast<float>(whole);
    return std::min(whole, maxBurst);
}

float BodyworkDebris::Loosen(float loose, float dentGained, float loosenPerDent) {
    return clamp01(loose + std::max(dentGained, 0.0F) * std::max(loosenPerDent, 0.0F));
}

float BodyworkDebris::Settle(float loose, float dt, float halfLife) {
    if (loose <= 0 || halfLife <= 0) return 0;
    return loose * std::exp2(-std::max(dt, 0.0F) / halfLife);
}

float BodyworkDebris::TrickleRate(float loose, float speedMps, float minSpeed, float fullSpeed, float maxRate) {
    return rateAtSpeed(loose, speedMps, minSpeed, fullSpeed, maxRate);
}

float DamageDrag::DentAmount(std::span<const Vec2> baseVerts, std::span<const Vec2> current,
                             std::span<const float> limit, int& deepest) {
    deepest = -1;
    float furthest = 0;
    float sum = 0;
    int counted = 0;
    const std::size_t count = std::min({baseVerts.size(), current.size(), limit.size()});
    for (std::size_t index = 0; index < count; ++index) {
        // This also keeps the division below from dividing by 0.
        if (limit[index] <= 0) continue;
        const float moved = glm::distance(current[index], baseVerts[index]);
        sum += clamp01(moved / limit[index]);
        ++counted;
        // The deepest vertex goes by plain distance and not by its share of the limit: 0.2 of 0.4
        // beats 0.1 of 0.1.
        if (moved > furthest) {
            furthest = moved;
            deepest = static_cast<int>(index);
        }
    }
    return counted > 0 ? sum / static_cast<float>(counted) : 0;
}

float DamageDrag::Intensity(float dent01, float start, float full) {
    if (full > start) return smoothstep((dent01 - start) / (full - start));
    return dent01 >= start ? 1 : 0;
}

float DamageDrag::Rate(float intensity, float speedMps, float minSpeed, float fullSpeed, float maxRate) {
    return rateAtSpeed(intensity, speedMps, minSpeed, fullSpeed, maxRate);
}

}  // namespace corvane::sim
