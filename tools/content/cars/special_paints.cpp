#include "cars/schemes.h"
namespace corvane::content {
bool applySpecialPaint(Livery& livery, const AltPaint& paint) {
    if (paint.theme != AltTheme::Wrecked) return false;
    livery.damage = Damage::Taped;
    return true;
}
}  // namespace corvane::content
