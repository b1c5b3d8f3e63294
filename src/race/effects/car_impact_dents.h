#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace corvane {

class CarBodyDamage;
class Random;
struct CarState;
struct Contact;

// Times are in seconds; a severity runs from 0 to 1.
struct ImpactDentSettings {
    // Clean racing contact leaves the bodywork alone.
    bool onlyDamageWhileWrecking = true;

    // The hits that open a wreck. They are aimed at the side that was struck, if one was within the window.
    int wreckOnsetHits = 3;
    float wreckOnsetSeverity = 0.55F;
    float onsetAimWindow = 0.5F;
    float onsetSpreadDeg = 35;

    // What adds up to a contact's severity.
    float contactBaseSeverity = 0.06F;
    float fullDeltaSpeed = 6;  // the difference in race speed that adds 1
    float wallSeverity = 0.18F;
    float sideSwipeSeverity = 0.25F;
    float physicsWeight = 0.5F;  // added in full at `fullSpeed` units a second, and not at all below `minSpeed`
    float minSpeed = 0.5F;
    float fullSpeed = 10;
    float severityMultiplier = 0.6F;
    // The least while either car is wrecking.
    float wreckSeverity = 0.65F;

    // One shunt is a burst of contacts, which must not all count.
    float dentCooldown = 0.05F;
    float scrapeInterval = 0.6F;
    float scrapeFactor = 0.1F;

    bool debugLog = false;
};

// Turns one car's contacts into dents in its own body. `now` is the race's time in seconds. All that it is given must
// outlive it.
class CarImpactDents {
public:
    // The other side of a contact. A wall has neither; a car that cannot dent has no body.
    struct Partner {
        const CarState* car = nullptr;
        const CarBodyDamage* body = nullptr;
    };

    CarImpactDents(const CarState& car, CarBodyDamage& body, Random& random, ImpactDentSettings settings = {})
        : car_(car), body_(body), random_(random), settings_(settings) {}

    // Lands the opening hits when the car has begun to wreck.
    void checkWreckOnset(double now);
    void onContact(const Contact& contact, Partner partner, double now);

private:
    struct ContactInfo {
        Vec2 point;
        // Into this car.
        Vec2 inward;
    };

    static constexpr double longAgo = -999;

    void onContactBegin(const Contact& contact, Partner partner, double now);
    void onContactStay(const Contact& contact, Partner partner, double now);
    std::optional<ContactInfo> read(const Contact& contact, Partner partner) const;
    float severityOf(const Contact& contact, Partner partner) const;
    void dent(const Contact& contact, const ContactInfo& info, Partner partner, float severity);

    const CarState& car_;
    CarBodyDamage& body_;
    Random& random_;
    ImpactDentSettings settings_;
    double lastDentTime_ = longAgo;
    double lastScrapeTime_ = longAgo;
    double lastHitTime_ = longAgo;
    Vec2 lastHitInward_{0};
    bool wasWrecking_ = false;
};

}  // namespace corvane
