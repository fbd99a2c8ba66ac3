#pragma once

#include <memory>

#include "engine/application/application.h"
#include "services/adverts/local_adverts.h"
#include "services/review/local_store_review.h"

namespace Korvalo::Local {

/// The installed services that tools and tests can watch or steer. Do not use them once their
/// Application has gone.
struct LocalServices {
  std::shared_ptr<LocalAdverts> adverts;
  std::shared_ptr<LocalStoreReview> storeReview;
};

/// Gives `app` adverts, analytics, remote configuration and a store that need no network. Call it
/// before the first scene loads.
LocalServices InstallLocalServices(Engine::Application& app);

}  // namespace Korvalo::Local
