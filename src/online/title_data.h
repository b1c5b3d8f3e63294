#pragma once

#include <optional>
#include <string_view>

#include "online/backend/answers.h"
#include "online/notice.h"

// Turning the live values that the operator publishes into stored settings. A malformed value is passed over and the
// rest still apply. `table` is none when the backend's answer held no table.
namespace corvane {

class Settings;

// Compares number by number for as long as both versions have one. An empty or unreadable `latest` outdates nothing.
bool isUpToDate(std::string_view version, std::string_view latest);

// Answers the news, if it has not been shown before.
std::optional<Notice> applyTitleData(Settings& settings, const std::optional<DataTable>& table,
                                     std::string_view version);

// The time trial's circuit and the latest version only.
void refreshTimeTrial(Settings& settings, const std::optional<DataTable>& table, std::string_view version);

}  // namespace corvane
