// The paint booth's car: three white layers that the game tints, and the glass, trim and shading that lie over them.
#include "cars/inks.h"
#include "cars/livery.h"
#include "pictures/pictures.h"

namespace corvane::content {
namespace {

constexpr int magnification = 3;

// Unsponsored, and with a hole where its paint would be.
Livery unpaintedCar() {
    Livery livery = designLivery({{"cup26", 10}});
    livery.sponsor = {};
    livery.palette = {ink::carbon, ink::carbon, ink::carbon};
    livery.scheme = {.pattern = [](Canvas& canvas, const Palette&, Random&) {
        const auto wiping = canvas.erasing();
        canvas.cover(colors::white);
    }};
    return livery;
}

// The whole car's shape in white, as far as it lies in `area`.
void drawLayer(Canvas& canvas, const Typefaces& fonts, const Path& area) {
    Livery livery = unpaintedCar();
    livery.scheme.pattern = [](Canvas&, const Palette&, Random&) {};
    {
        const auto inArea = canvas.clipped(area);
        drawBlankCar(canvas, livery, fonts);
    }
    const auto onTheCar = canvas.overlaying();
    canvas.cover(colors::white);
}

}  // namespace

void addPaintBoothCar(Generator& generator, const Typefaces& fonts) {
    const auto add = [&](std::string_view name, const std::function<void(Canvas&)>& draw) {
        addPicture(generator, name, magnification * liveryWidth, magnification * liveryHeight, [draw](Canvas& canvas) {
            const auto carSpace =
                canvas.transformed(Affine::scaling(Vec2(magnification)) * Affine::translation({0, liveryHeight / 2}));
            draw(canvas);
        });
    };
    const auto addLayer = [&](std::string_view name, const Path& area) {
        add(name, [&fonts, area](Canvas& canvas) { drawLayer(canvas, fonts, area); });
    };
    const float roofFront = unpaintedCar().numberSpot.square.centre().x - 38;
    addLayer("PaintBooth/Base", Path::rect({0, -64, 256, 128}));
    addLayer("PaintBooth/Stripes", Path("M0 3 H256 V17 H0 Z M0 20 H256 V22 H0 Z M84 50 H256 V54 H110 Z").paired());
    addLayer("PaintBooth/Roof", Path::roundRect(Rect::between({roofFront, -35}, {182, 35}), 10));
    add("PaintBooth/Finish", [&fonts](Canvas& canvas) { drawBlankCar(canvas, unpaintedCar(), fonts); });
}

}  // namespace corvane::content
