#pragma once

#include <memory>

#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/services/audio_device.h"
#include "engine/services/device.h"
#include "engine/services/haptics.h"
#include "engine/services/memory_storage.h"
#include "engine/services/remote_configuration.h"
#include "engine/services/store_review.h"
#include "engine/services/text_measure.h"
#include "engine/services/wall_clock.h"

namespace Korvalo::Engine {

class PictureCodec;
class Renderer;

/// All that lies outside the game. The defaults need no window, no sound and no disk.
struct Services {
  std::shared_ptr<Device> device = std::make_shared<VirtualDevice>();
  std::shared_ptr<WallClock> clock = std::make_shared<ManualClock>();

  /// The player's data directory.
  std::shared_ptr<Storage> data = std::make_shared<MemoryStorage>();
  std::shared_ptr<SaveRoom> saveRoom = std::make_shared<SaveRoom>();
  /// What ships with the game.
  std::shared_ptr<const Storage> content = std::make_shared<MemoryStorage>();

  /// Without one, no frame is prepared for drawing.
  std::shared_ptr<Renderer> renderer;
  /// Without one, pictures cannot be saved.
  std::shared_ptr<PictureCodec> pictureCodec;
  /// Where texts stand as they are drawn; without a font, each fills its rectangle.
  std::shared_ptr<TextMeasure> textMeasure = std::make_shared<NoTextMeasure>();

  std::shared_ptr<AudioDevice> audio = std::make_shared<SilentAudioDevice>();
  std::shared_ptr<Haptics> haptics = std::make_shared<NoHaptics>();

  std::shared_ptr<Adverts> adverts = std::make_shared<NoAdverts>();
  std::shared_ptr<PublisherAnalytics> publisherAnalytics = std::make_shared<NoPublisherAnalytics>();
  std::shared_ptr<MobileAnalytics> mobileAnalytics = std::make_shared<NoMobileAnalytics>();
  std::shared_ptr<SocialNetwork> socialNetwork = std::make_shared<NoSocialNetwork>();
  std::shared_ptr<RemoteConfiguration> remoteConfiguration =
      std::make_shared<NoRemoteConfiguration>();
  std::shared_ptr<StoreReview> storeReview = std::make_shared<NoStoreReview>();
};

}  // namespace Korvalo::Engine
