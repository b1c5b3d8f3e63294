#pragma once

namespace corvane {

struct Services;

// Logging in, registering, and setting a new password.
void addSignInScenes(const Services& services);
void addMyAccountScene(const Services& services);
// The fastest laps, a challenge's board, the tournament and the live time trial.
void addBoardScenes(const Services& services);

// Puts the oldest waiting news or gift in the open scene's alert popup, if it has one and that is free.
void showNextNotice(const Services& services);

}  // namespace corvane
