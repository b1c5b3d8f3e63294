/*
 * Builds shapes and shading that drawings share, sized from the area or radius given.
 */
#include "common/motifs.h"

namespace corvane::content {

Path chequers(Rect area, int columns, int rows) {
    const Vec2 cell = area.size() / Vec2(columns, rows);
    Path squares;
    for (int row = 0; row < rows; ++row) {
        // Odd rows start one cell in: with five columns, row 0 gets columns 0, 2 and 4, row 1 gets
        // 1 and 3.
        for (int column = row % 2; column < columns; column += 2) {
            const Vec2 corner = area.position() + cell * Vec2(column, row);
            squares += Path::rect(Rect::between(corner, corner + cell));
        }
    }
    return squares;
}

Path cogwheel(Vec2 centre, float radius, int teeth) {
    const float pitch = 360.0F / static_cast<float>(teeth);
    const float root = radius * 0.76F;
    Path wheel;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const float degrees = pitch * static_cast<float>(tooth);
        // With 8 teeth the pitch is 45 degrees: a tooth's foot spans 14.4 either side of its
        // middle and its tip 8.1, leaving a valley of 16.2 before the next foot.
        wheel.lineTo(centre + polar(root, degrees - pitch * 0.32F));
        wheel.lineTo(centre + polar(radius, degrees - pitch * 0.18F));
        wheel.lineTo(centre + polar(radius, degrees + pitch * 0.18F));
        wheel.lineTo(centre + polar(root, degrees + pitch * 0.32F));
    }
    return wheel.close();
}

Paint sheen(Rect area, Color color) {
    return Paint::linear(area.position(), {area.x, area.bottom()},
                         {{0, color.lighter(0.35F)}, {0.5F, color}, {1, color.darker(0.22F)}});
}

float brightness(Color color) {
    return (0.299F * color.r + 0.587F * color.g + 0.114F * color.b) / 255;
}

}  // namespace corvane::content
