#pragma once

#include <string>
#include <string_view>

#include "online/backend/answers.h"

// What goes into the cloud save, and how what comes back is merged. Only built-in carsets take part.
namespace corvane {

class DriverNames;
class Settings;

inline constexpr std::string_view playerRecordKey = "AutosavePlayerProgress";
std::string seriesRecordKey(std::string_view carset);

std::string JSONifyPlayerProgress(const Settings& settings);
std::string JSONifySeriesProgress(const Settings& settings, std::string_view carset);

// What the unlocked cars of a carset add to the garage value.
int carsetValue(const Settings& settings, const DriverNames& cars, std::string_view carset);

// Leaves the player with the better of what is here and what is in `data`, and stores a sentence about it in
// "LoadOutput". Whatever cannot be read is passed over, record by record and car by car.
void mergeCloudSave(Settings& settings, const DriverNames& cars, const DataTable& data);

}  // namespace corvane
