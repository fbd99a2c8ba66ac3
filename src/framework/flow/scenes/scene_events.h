#pragma once

#include "engine/scene/scene.h"
#include "framework/core/events/event_manager.h"

namespace Korvalo::Systems::Scenes::Events {

template <class Self>
struct SceneEvent : CustomEvent {
  static Self Create(Engine::Handle<Engine::Scene> scene) {
    Self event;
    event.Scene = std::move(scene);
    return event;
  }

  /// That of an unloaded scene reads as none once the event has been handled.
  Engine::Handle<Engine::Scene> Scene;
};

struct SceneLoadedEvent : SceneEvent<SceneLoadedEvent> {};
struct SceneUnloadedEvent : SceneEvent<SceneUnloadedEvent> {};

/// For a game scene, these come just before the two above.
struct GameSceneLoadedEvent : SceneEvent<GameSceneLoadedEvent> {};
struct GameSceneUnloadedEvent : SceneEvent<GameSceneUnloadedEvent> {};

}  // namespace Korvalo::Systems::Scenes::Events
