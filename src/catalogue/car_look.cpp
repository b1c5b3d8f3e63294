/*
 * Combines the catalogue, the mods and the saved settings into what is drawn for a car. The paint
 * is settled first, since the driver and the choice of picture depend on it: a CarLook is built
 * for one paint and then handed to liveryPicture, which picks the resource or mod texture.
 */
#include "catalogue/car_look.h"

#include "catalogue/alt_paints.h"
#include "catalogue/driver_names.h"
#include "catalogue/mod_data.h"
#include "save/keys/car.h"
#include "save/settings.h"

namespace corvane {
namespace {

bool hasAltPaint(const DriverNames& cars, const CarId& car, int alt) {
    if (alt < 1 || alt > maxAlt) return false;
    if (DriverNames::isOfficialSeries(car.carset)) return AltPaints::find(car, alt) != nullptr;
    // A mod has no table of paints, so a paint exists when its picture does. Mod pictures go by
    // the painted number, not by the list position that CarId holds.
    return cars.mods().hasAltTexture(car.carset, cars.getRaceNumber(car), alt);
}

bool hasTransferredDriver(const DriverNames& cars, const CarId& car) {
    return cars.settings().has(keys::customDriver(car));
}

std::string shownDriver(const DriverNames& cars, const CarId& car, int alt) {
    const auto substitute = AltPaints::getAltPaintDriver(car, alt);
    // A transfer outranks the paint's substitute, so the substitute is used only while the car has
    // no custom driver.
    if (substitute && !hasTransferredDriver(cars, car)) return std::string(*substitute);
    return cars.getName(car).value_or("");
}

}  // namespace

std::vector<int> altPaintsOf(const DriverNames& cars, const CarId& car) {
    std::vector<int> alts;
    // Tries each number instead of stopping at the first miss, because a mod may have pictures for
    // 1 and 3 but not 2.
    for (int alt = 1; alt <= maxAlt; ++alt) {
        if (hasAltPaint(cars, car, alt)) alts.push_back(alt);
    }
    return alts;
}

CarLook carLook(const DriverNames& cars, const CarId& car) {
    const Settings& settings = cars.settings();
    CarLook look = carLook(cars, car, settings.get(keys::altPaint(car)));
    // Tests the paint after the fallback, not the saved number: if the equipped paint is gone, its
    // saved substitute must not be shown on the stock car. Otherwise the driver saved with the
    // paint takes precedence over the one just looked up.
    if (look.alt != stockPaint && !hasTransferredDriver(cars, car)) {
        look.driver = settings.get(keys::altDriver(car), look.driver);
    }
    return look;
}

CarLook carLook(const DriverNames& cars, const CarId& car, int alt) {
    const Settings& settings = cars.settings();
    const auto customNumber = keys::customNumber(car);
    const int number = settings.get(customNumber, cars.getRaceNumber(car));
    // Decals exist for 0 to 109 only. A custom number outside that range is still reported in the
    // look, but no decal is asked for.
    const bool decalExists = number >= 0 && number < carNumberCount;
    const int paint = hasAltPaint(cars, car, alt) ? alt : stockPaint;
    return {.car = car,
            .alt = paint,
            .driver = shownDriver(cars, car, paint),
            .number = number,
            .showsDecal = settings.has(customNumber) && decalExists,
            .decal = cars.getDecalPlacement(car.carset)};
}

TexturePtr liveryPicture(const DriverNames& cars, const CarLook& look, const PictureLoader& load) {
    const CarId& car = look.car;
    const auto picture = [&](bool blank) {
        if (DriverNames::isOfficialSeries(car.carset)) {
            return load(blank ? blankLiveryName(car, look.alt) : liveryName(car, look.alt));
        }
        return cars.mods().getTexture(car.carset, cars.getRaceNumber(car), paintSuffix(look.alt, blank));
    };
    const TexturePtr withoutNumber = look.showsDecal ? picture(true) : nullptr;
    // Without a blank variant the numbered picture is used, and the decal is still drawn over it
    // because showsDecal stays set.
    return withoutNumber ? withoutNumber : picture(false);
}

TexturePtr manufacturerPicture(const DriverNames& cars, const CarId& car, const PictureLoader& load) {
    const auto code = cars.getManufacturer(car);
    if (!code) return nullptr;
    if (DriverNames::isOfficialManu(*code)) return load(manufacturerIconName(*code));
    return cars.mods().getManuTexture(car.carset, *code);
}

}  // namespace corvane
