#pragma once

#include <memory>

#include "engine/services/audio_device.h"
#include "engine/services/device.h"
#include "engine/services/haptics.h"
#include "engine/services/memory_storage.h"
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
  /// What ships with the game.
  std::shared_ptr<const Storage> content = std::make_shared<MemoryStorage>();

  /// Without one, no frame is prepared for drawing.
  std::shared_ptr<Renderer> renderer;
  /// Without one, pictures cannot be saved.
  std::shared_ptr<PictureCodec> pictureCodec;

  std::shared_ptr<AudioDevice> audio = std::make_shared<SilentAudioDevice>();
  std::shared_ptr<Haptics> haptics = std::make_shared<NoHaptics>();
};

}  // namespace Korvalo::Engine
