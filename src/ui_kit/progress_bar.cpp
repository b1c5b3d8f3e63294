/*
 * Draws a dark track and over it the filled part: a share of 0.25 fills 50 of 200 units.
 */
#include "ui_kit/progress_bar.h"

#include "engine/gfx/canvas.h"

namespace corvane {

void ProgressBar::drawContent(Canvas& canvas) {
    constexpr float radius = 4;
    Rect bar = localRect();
    canvas.fill(bar, colors::black.faded(0.45F), radius);
    // A NaN share fails the comparison and counts as 0.
    bar.width *= share > 0 ? std::min(share, 1.0F) : 0;
    canvas.fill(bar, fill, radius);
}

}  // namespace corvane
