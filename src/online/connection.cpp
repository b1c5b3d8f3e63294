/*
 * Builds the online manager on one of two backends. An empty titleEndpoint in the installation
 * gives a client that works in this process on a folder inside the data folder, and a filled one
 * gives a client that goes through curl. The same test decides whether the manager gets a local
 * outbox, while reachability goes by a wider one that also counts a loopback endpoint.
 */
#include "online/connection.h"

#include "engine/platform/installation.h"
#include "engine/platform/platform.h"
#include "online/backend/backend_client.h"
#include "online/backend/curl_transport.h"
#include "online/backend/local_transport.h"
#include "online/backend/secrets.h"
#include "online/play_fab_manager.h"

namespace corvane {
namespace {

std::unique_ptr<BackendClient> remoteClient(const Installation& installation, const std::string& endpoint) {
    const BackendClient::Title title = {.id = installation.text("titleId"),
                                        .secretKey = installation.text("developerSecretKey"),
                                        .recoveryEmailTemplateId = installation.text("recoveryEmailTemplateId")};
    return std::make_unique<BackendClient>(makeCurlTransport(endpoint), title);
}

// Both ends are in this process, so their key can be made up for the run.
std::unique_ptr<BackendClient> localClient(const std::filesystem::path& folder, const Platform& platform) {
    // Made once and handed to both ends, because the client's key has to match the one the
    // transport was given.
    const std::string secretKey = makeSecretKey();
    auto transport = makeLocalTransport({.folder = folder, .secretKey = secretKey}, [&] { return platform.now(); });
    return std::make_unique<BackendClient>(std::move(transport), BackendClient::Title{.secretKey = secretKey});
}

}  // namespace

std::unique_ptr<PlayFabManager> connectBackend(const Installation& installation, Platform& platform,
                                               const std::filesystem::path& dataFolder, Settings& settings,
                                               const DriverNames& cars) {
    const std::string endpoint = installation.text("titleEndpoint");
    const std::filesystem::path folder = backendFolderIn(dataFolder);
    // A loopback endpoint counts here as well, so a server on this machine is asked for through
    // loopbackReachable and does not depend on the network. It still gets the curl client below,
    // since its endpoint is not empty.
    const bool onThisMachine = endpoint.empty() || isLoopbackEndpoint(endpoint);

    // The reachability callback outlives this call, so it holds its own copy of onThisMachine and
    // refers to the platform.
    PlayFabManager::Options options = {.developerPlayerId = installation.text("developerPlayerId"),
                                       .championPlayerIds = installation.texts("championPlayerIds"),
                                       .localOutbox = endpoint.empty() ? std::optional(outboxIn(folder)) : std::nullopt,
                                       .isReachable = [&platform, onThisMachine] {
                                           return onThisMachine ? platform.loopbackReachable()
                                                                : platform.networkReachable();
                                       }};
    auto client = endpoint.empty() ? localClient(folder, platform) : remoteClient(installation, endpoint);
    return std::make_unique<PlayFabManager>(settings, cars, platform.credentials(), std::move(client),
                                            std::move(options));
}

}  // namespace corvane
