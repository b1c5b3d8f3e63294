#pragma once

#include "engine/ui/widget.h"

namespace corvane {

class ProgressBar : public Widget {
public:
    ProgressBar(float share, Color fill) : share(share), fill(fill) {}

    float share;  // from 0 to 1; anything beyond is drawn as the nearer end
    Color fill;

private:
    void drawContent(Canvas& canvas) override;
};

}  // namespace corvane
