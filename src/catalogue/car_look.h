#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/car_names.h"
#include "catalogue/carsets.h"

// How a built-in or mod car looks and who is shown driving it: the same on every screen and in the race.
namespace corvane {

class DriverNames;
class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

struct CarLook {
    CarId car;
    int alt = stockPaint;
    // A transferred driver, else the paint's substitute, else the car's own; empty when there is no such car.
    std::string driver;
    // The custom number, else the painted one.
    int number = 0;
    // Whether numberDecalName(number) is to be drawn over the livery, at `decal`.
    bool showsDecal = false;
    DecalPlacement decal;
};

// The numbers of the alt paints that the car has, owned or not, rising.
std::vector<int> altPaintsOf(const DriverNames& cars, const CarId& car);

// The car in the paint that the player has equipped, or in a given one. A paint it does not have counts as stock.
CarLook carLook(const DriverNames& cars, const CarId& car);
CarLook carLook(const DriverNames& cars, const CarId& car, int alt);

// Answers the game's own picture of a resource name, or null.
using PictureLoader = std::function<TexturePtr(std::string_view)>;

// Under a decal this is the variant without a number, if there is one. Null when the car has no picture.
TexturePtr liveryPicture(const DriverNames& cars, const CarLook& look, const PictureLoader& load);
// The badge of the car's manufacturer: the game's for an official one, else its mod's own, else null.
TexturePtr manufacturerPicture(const DriverNames& cars, const CarId& car, const PictureLoader& load);

}  // namespace corvane
