/*
 * One component sends a StartEvent through EventManager on its first frame; the other registers
 * its handler in OnEnable and logs the text it receives.
 */
#include "framework/core/events/example.h"

#include "engine/core/log.h"

namespace Korvalo::Systems::EventSystem::Example {

void EventTestInvoker::OnFirstFrame() {
  EventManager::Send(StartEvent::Create("Invoker Startladı reis"));
}

void EventTestListener::OnEnable() {
  EventManager::RegisterWhileEnabled<&EventTestListener::OnStartEvent>(*this);
}

void EventTestListener::OnStartEvent(const StartEvent& event) {
  Engine::Log::Info("{}", event.StartEventMessage);
}

}  // namespace Korvalo::Systems::EventSystem::Example
