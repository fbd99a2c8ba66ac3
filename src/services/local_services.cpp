/*
 * Creates one AnalyticsLog, shares it among the services that record events and puts the local
 * services in the application's slots. The storage and saveRoom must be set before, as both are
 * used here.
 */
#include "services/local_services.h"

#include "services/analytics/local_analytics.h"
#include "services/remote_configuration/local_remote_configuration.h"

namespace Korvalo::Local {

LocalServices InstallLocalServices(Engine::Application& app) {
  Engine::Services& services = app.GetServices();
  const auto log = std::make_shared<AnalyticsLog>(services.data, services.saveRoom);
  // The log owns a share of saveRoom, so a strong pointer in its callback would close a cycle and
  // neither would be freed.
  services.saveRoom->measured = [weakLog = std::weak_ptr(log)] {
    if (const auto alive = weakLog.lock()) alive->OnSaveMeasured();
  };
  LocalServices local{std::make_shared<LocalAdverts>(app), std::make_shared<LocalStoreReview>(log)};

  services.adverts = local.adverts;
  services.storeReview = local.storeReview;
  services.publisherAnalytics = std::make_shared<LocalPublisherAnalytics>(log);
  services.mobileAnalytics = std::make_shared<LocalMobileAnalytics>(log, app.Tasks());
  services.socialNetwork = std::make_shared<LocalSocialNetwork>(log, app.Tasks());
  services.remoteConfiguration = std::make_shared<LocalRemoteConfiguration>(services.data);
  return local;
}

}  // namespace Korvalo::Local
