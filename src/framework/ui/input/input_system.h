#pragma once

#include "framework/core/systems/base_system.h"
#include "framework/flow/levels/level_events.h"
#include "framework/ui/input/input_events.h"

namespace Korvalo::Systems::Input {

/// Turns the input canvas's touches into events, and starts play on each level's first.
class InputSystem final : public BaseSystem<InputSystem> {
 public:
  void Initialize() override;
  void DeInitialize() override;

  /// From the first level's load on. Until then every touch is dropped.
  bool IsEnabled() const { return canGetInput; }

  void PointerDown(const Engine::PointerEventData& eventData);
  void PointerUp(const Engine::PointerEventData& eventData) const;
  void PointerClick(const Engine::PointerEventData& eventData) const;
  void DragStart(const Engine::PointerEventData& eventData) const;
  void DragExecuting(const Engine::PointerEventData& eventData) const;
  void DragEnd(const Engine::PointerEventData& eventData) const;

 private:
  void OnFirstFrame() override;

  void OnLevelLoaded(const Levels::Events::LevelLoadedEvent& event);
  void CheckFirstInput();

  bool isFirstInputGiven = false;
  bool canGetInput = false;
};

}  // namespace Korvalo::Systems::Input
