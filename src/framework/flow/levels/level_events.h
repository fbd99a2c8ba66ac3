#pragma once

#include "framework/core/events/event_manager.h"

namespace Korvalo::Systems::Levels {

class ILevel;

namespace Events {

/// Sent while the loading window still covers the screen.
struct LevelLoadedEvent : CustomEvent {
  static LevelLoadedEvent Create(const ILevel* levelData, const Engine::Object* reference) {
    return {{}, levelData, reference};
  }

  const ILevel* LevelData = nullptr;
  /// Anything else that the loader wants to hand over; usually none.
  const Engine::Object* Reference = nullptr;
};

/// Sent in every load, also when there was no level before.
struct LevelUnloadedEvent : SignalEvent<LevelUnloadedEvent> {};

}  // namespace Events
}  // namespace Korvalo::Systems::Levels
