#pragma once

#include <string>

#include "framework/core/events/event_manager.h"

/// A demonstration of the bus: put both components in a scene and the message reaches the log.
namespace Korvalo::Systems::EventSystem::Example {

struct StartEvent : CustomEvent {
  static StartEvent Create(std::string startEventMessage) {
    return {{}, std::move(startEventMessage)};
  }

  std::string StartEventMessage;
};

class EventTestInvoker final : public Engine::Component {
 private:
  void OnFirstFrame() override;
};

class EventTestListener final : public Engine::Component {
 private:
  void OnEnable() override;
  void OnStartEvent(const StartEvent& event);
};

}  // namespace Korvalo::Systems::EventSystem::Example
