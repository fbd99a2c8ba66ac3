/*
 * Ties a guid to one load of its own, which it starts through the streaming service and hands out
 * again.
 */
#include "engine/streaming/streamed_asset_reference.h"

#include "engine/application/application.h"
#include "engine/streaming/streaming_service.h"

namespace Korvalo::Engine {

LoadHandle StreamedAssetReference::LoadAssetAsync(StreamedType type) {
  StreamingService& service = Application::Current().Streaming();
  if (operation.IsValid() && operation.Status() != LoadStatus::Failed) {
    return type == loadedAs ? operation : service.LoadAsset(guid, type);
  }
  // A failed load stays with the service until it is released, so it goes before its successor
  // comes.
  service.Release(operation);
  loadedAs = type;
  return operation = service.LoadAsset(guid, type);
}

void StreamedAssetReference::ReleaseAsset() {
  Application::Current().Streaming().Release(operation);
}

}  // namespace Korvalo::Engine
