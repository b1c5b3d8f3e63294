#pragma once

#include <optional>
#include <string_view>

#include "online/backend/answers.h"
#include "online/notice.h"
#include "rules/title_values.h"

// Turning the live values that the operator publishes into stored settings. A malformed value is passed over and the
// rest still apply. `table` is none when the backend's answer held no table.
namespace corvane {

class DriverNames;
class Settings;

// Answers the news, if it has not been shown before. A live moment that its race could not be run with is not
// published.
std::optional<Notice> applyTitleData(Settings& settings, const DriverNames& cars, const std::optional<DataTable>& table,
                                     std::string_view version);

// The time trial and the latest version, by the same rules as the whole title data.
void applyTimeTrialData(Settings& settings, const std::optional<DataTable>& table, std::string_view version);

}  // namespace corvane
