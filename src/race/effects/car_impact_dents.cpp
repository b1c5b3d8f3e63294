/*
 * Rates the severity of a car's contacts and hands them to its body as strikes by a plane or a
 * box. New contacts and lasting ones are held back by separate timers, and a dent from a new
 * contact restarts both. The start of a wreck lands hits of its own, aimed by the last recorded
 * blow if that is recent.
 */
#include "race/effects/car_impact_dents.h"

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/physics/contact.h"
#include "race/effects/car_body_damage.h"
#include "race/state/car_state.h"

namespace corvane {

namespace BodyDeform = sim::BodyDeform;

void CarImpactDents::checkWreckOnset(double now) {
    const bool beginning = car_.isWrecking && !wasWrecking_;
    // Updated before any return, so that each wreck opens only once.
    wasWrecking_ = car_.isWrecking;
    if (!beginning || settings_.wreckOnsetHits < 1) return;

    if (now - lastHitTime_ <= settings_.onsetAimWindow) {
        body_.ApplyWreckOnset(settings_.wreckOnsetHits, settings_.wreckOnsetSeverity, lastHitInward_,
                              settings_.onsetSpreadDeg, random_);
    } else {
        body_.ApplyWreckOnset(settings_.wreckOnsetHits, settings_.wreckOnsetSeverity, random_);
    }
    // Contacts right after the opening hits must wait out the cooldown and the scrape interval.
    lastDentTime_ = lastScrapeTime_ = now;
}

void CarImpactDents::onContact(const Contact& contact, Partner partner, double now) {
    if (contact.phase == Contact::Phase::Begin) onContactBegin(contact, partner, now);
    if (contact.phase == Contact::Phase::Stay) onContactStay(contact, partner, now);
}

void CarImpactDents::onContactBegin(const Contact& contact, Partner partner, double now) {
    const std::optional<ContactInfo> info = read(contact, partner);
    if (!info) return;
    // Recorded before the cooldown and the severity are checked, so a touch that leaves no dent
    // can still aim the opening hits of the wreck that follows.
    lastHitTime_ = now;
    lastHitInward_ = info->inward;
    if (now - lastDentTime_ < settings_.dentCooldown) return;

    const float severity = severityOf(contact, partner);
    if (severity <= 0) return;
    dent(contact, *info, partner, severity);
    lastDentTime_ = lastScrapeTime_ = now;
}

void CarImpactDents::onContactStay(const Contact& contact, Partner partner, double now) {
    // An interval of 0 or less turns scrapes off.
    if (settings_.scrapeInterval <= 0 || now - lastScrapeTime_ < settings_.scrapeInterval) return;
    // By default a wrecking car's contact rates at least 0.65, so its scrape is at least 0.065,
    // just above the body's default minimum of 0.05.
    const float severity = severityOf(contact, partner) * settings_.scrapeFactor;
    if (severity <= 0) return;
    const std::optional<ContactInfo> info = read(contact, partner);
    if (!info) return;
    dent(contact, *info, partner, severity);
    lastScrapeTime_ = now;
}

std::optional<CarImpactDents::ContactInfo> CarImpactDents::read(const Contact& contact, Partner partner) const {
    if (contact.points().empty() || glm::dot(contact.normal, contact.normal) < 1e-8F) return std::nullopt;
    Vec2 point{0};
    for (const Vec2 each : contact.points()) point += each / static_cast<float>(contact.pointCount);
    const Vec2 reference = partner.car ? contact.other->box().centre : point;
    // The normal may point either way. With the car at (0, 0), the other at (2, 0) and a normal of
    // (1, 0), the product is -2, so it is flipped to (-1, 0), into this car.
    const bool pointsOutwards = glm::dot(contact.normal, car_.position - reference) < 0;
    return ContactInfo{point, pointsOutwards ? -contact.normal : contact.normal};
}

float CarImpactDents::severityOf(const Contact& contact, Partner partner) const {
    if (settings_.onlyDamageWhileWrecking && !car_.isWrecking) return 0;

    // A wall keeps pace with the car: it is the sideways speed that hurts.
    const CarState& other = partner.car ? *partner.car : car_;
    const bool wrecking = car_.isWrecking || other.isWrecking;
    const bool swiping = car_.isChangingLane() || other.isChangingLane();
    const float closingSpeed = glm::length(contact.relativeVelocity);
    const float speedRange = std::max(settings_.fullSpeed - settings_.minSpeed, 0.001F);

    // With the defaults, a wall met at 5.25 units a second without a lane change sums to 0.06 +
    // 0.18 + 0.5 * 0.5 = 0.49, times 0.6 is 0.294, which a wreck lifts to 0.65.
    float sum = settings_.contactBaseSeverity;
    sum += std::abs(car_.speed - other.speed) / std::max(settings_.fullDeltaSpeed, 0.001F);
    if (!partner.car) sum += settings_.wallSeverity;
    if (swiping) sum += settings_.sideSwipeSeverity;
    sum += settings_.physicsWeight * clamp01((closingSpeed - settings_.minSpeed) / speedRange);
    const float severity =
        clamp01(std::max(settings_.severityMultiplier * sum, wrecking ? settings_.wreckSeverity : 0));

    if (settings_.debugLog) {
        logLine(
            "CarImpactDents ({}): hit {}, own {:.2f} vs other {:.2f}, physics {:.2f}, swipe {}, wreck {}, severity "
            "{:.2f}",
            contact.self->name(), contact.other->name(), car_.speed, other.speed, closingSpeed, swiping, wrecking,
            severity);
    }
    return severity;
}

void CarImpactDents::dent(const Contact& contact, const ContactInfo& info, Partner partner, float severity) {
    // A wall takes no part of the crush, so this body gets all of it.
    if (!partner.car) return body_.OnImpact(BodyDeform::Striker::Plane(info.point, info.inward), severity, 1);

    // Both compliances are taken at the same world point and severity, so the share compares the
    // two bodies where they meet.
    const float compliance = body_.ComplianceAt(info.point, severity);
    const float otherCompliance =
        partner.body ? partner.body->ComplianceAt(info.point, severity) : BodyDeform::RigidPartner;
    const float share = BodyDeform::Share(contact.self->mass(), compliance, contact.other->mass(), otherCompliance);
    const Box& box = contact.other->box();
    body_.OnImpact(BodyDeform::Striker::Box(box.centre, box.right, box.half, info.inward), severity, share);
}

}  // namespace corvane
