#pragma once

#include "catalogue/car_look.h"
#include "engine/ui/layout.h"

namespace corvane {

// A car from above, built in or from a mod, with its shadow and its number decal.
class CarPicture : public Picture {
public:
    explicit CarPicture(const DriverNames& cars) : cars_(cars) {}

    // The pictures are loaded when the car is first drawn.
    void show(const CarLook& look);
    const std::optional<CarLook>& look() const { return look_; }

private:
    void drawContent(Canvas& canvas) override;

    const DriverNames& cars_;
    std::optional<CarLook> look_;
    bool loaded_ = false;
    TexturePtr decal_;
};

// What car_look.h needs to find the game's own pictures.
PictureLoader pictureLoader(Engine& engine);

namespace ui {
// Cars are twice as long as wide. Give it both sizes, or a place in which it stretches.
Node<CarPicture> carPicture(const DriverNames& cars, const CarLook& look);
}  // namespace ui

}  // namespace corvane
