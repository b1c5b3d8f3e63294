#pragma once

namespace corvane {

struct Services;

// Puts the oldest waiting news or gift in the open scene's alert popup, if it has one and that is free.
void showNextNotice(const Services& services);

}  // namespace corvane
