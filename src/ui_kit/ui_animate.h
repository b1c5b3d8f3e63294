#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace corvane {

struct Timing;

// The entrances, exits, card flips and shakes of the object that carries it. No call cancels an earlier one's tween.
class UIAnimate : public Component {
public:
    struct Options {
        int animOffset = 0;
        bool startHidden = false;
        bool fadeInStart = false;
    };

    UIAnimate() = default;
    explicit UIAnimate(const Options& options) : animOffset(options.animOffset), options_(options) {}

    // For the rows of a list, which grow in one after the other: tile.with<UIAnimate>(UIAnimate::entrance(index + 1)).
    static Options entrance(int animOffset) { return {animOffset, true, true}; }

    void onCreate() override;

    // At once.
    void show();
    void hide();
    // In half a second, after animOffset hundredths of one.
    void scaleIn();
    void scaleOut();

    // A card turns edge-on after animOffset tenths of a second, at which moment its back vanishes; then it turns on.
    void flipCardXStart();
    void flipCardBacking();
    void flipCardXEnd();
    void setCardDown();

    // Jerks one coordinate to the value `strength`, then returns to `startPos`.
    void shakeCamX(Vec3 startPos, float strength);
    void shakeCamZ(Vec3 startPos, float strength);
    void resetCam();

    int animOffset = 0;

private:
    void scaleTo(float scale, const Timing& timing);
    void turnBy(float degrees, const Timing& timing);
    void shake(float& coordinate, Vec3 startPos, float strength);
    float delay(float perOffset) const { return static_cast<float>(animOffset) * perOffset; }

    Options options_;
    Vec3 shakeStartPos_{};
    float shakeStrength_ = 0;
};

}  // namespace corvane
