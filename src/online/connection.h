#pragma once

#include <filesystem>
#include <memory>

namespace corvane {

class DriverNames;
class Installation;
class Platform;
class PlayFabManager;
class Settings;

// The manager for the backend that the installation names, or for the local one in the data folder if it names none.
// Nothing is opened or sent yet. The platform, the settings and the cars must outlive it.
std::unique_ptr<PlayFabManager> connectBackend(const Installation& installation, Platform& platform,
                                               const std::filesystem::path& dataFolder, Settings& settings,
                                               const DriverNames& cars);

}  // namespace corvane
