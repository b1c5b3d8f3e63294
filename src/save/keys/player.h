/*
 * Fixed names for values that exist once per player. The key's type picks the Settings overload,
 * and a value stored as another type reads as the fallback, so changing a type here hides what
 * existing saves hold.
 */
#pragma once

#include "save/key.h"

// The player's level, balances, totals, options and clock.
namespace corvane::keys {

// Test it with has(): get() answers 0 both when it is missing and when 0 is stored.
inline constexpr IntKey newUser{"NewUser"};  // present once the first-run set-up is done
inline constexpr IntKey level{"Level"};
inline constexpr IntKey exp{"Exp"};
inline constexpr IntKey gears{"Gears"};
inline constexpr IntKey prizeMoney{"PrizeMoney"};
inline constexpr IntKey transferTokens{"TransferTokens"};
inline constexpr IntKey transfersLeft{"TransfersLeft"};
inline constexpr IntKey altPaintVouchers{"AltPaintVouchers"};

inline constexpr IntKey totalStarts{"TotalStarts"};
inline constexpr IntKey totalWins{"TotalWins"};
inline constexpr IntKey totalTop5s{"TotalTop5s"};
inline constexpr IntKey totalLaps{"TotalLaps"};

// Options
inline constexpr IntKey audioOn{"AudioOn"};
inline constexpr IntKey commsOn{"CommsOn"};
inline constexpr IntKey cameraRotate{"CameraRotate"};
inline constexpr IntKey cameraZoom{"CameraZoom"};
inline constexpr IntKey wreckFreq{"WreckFreq"};
inline constexpr IntKey fpsLimit{"FPSLimit"};
inline constexpr IntKey maxOvertime{"MaxOvertime"};
inline constexpr IntKey steeringType{"SteeringType"};

// The game clock
inline constexpr IntKey gameDay{"GameDay"};
inline constexpr IntKey gameWeek{"GameWeek"};
inline constexpr IntKey gameFuel{"GameFuel"};
inline constexpr IntKey maxFuel{"MaxFuel"};
// Stored as a float, so an IntKey with this name would read only the fallback.
inline constexpr FloatKey spareFuel{"SpareFuel"};
inline constexpr IntKey spareTime{"SpareTime"};
// Being text, it cannot go through add() and must be parsed before any arithmetic.
inline constexpr TextKey lastTimeCheck{"LastTimeCheck"};  // seconds since 1970, in decimal

}  // namespace corvane::keys
