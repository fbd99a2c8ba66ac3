/*
 * Spawns feedback objects from the pool for Create, which passes a template and, if the caller
 * named one, a parent canvas. A given parent skips the canvas lookup.
 */
#include "framework/ui/feedback/feedback_system.h"

#include "engine/application/application.h"
#include "engine/pools/pools.h"
#include "framework/ui/windows/static_main_canvas.h"
#include "framework/ui/windows/window_system.h"

namespace Korvalo::Systems::Feedbacks {

Engine::Canvas* FeedbackSystem::GetCanvas() {
  // While the handle is empty each call asks for the window again, so a main canvas that was not
  // there at first is picked up later.
  if (canvas) return canvas.Get();
  auto* window = Korva::GetSystem<Windows::WindowSystem>()->Get<Windows::StaticMainCanvas>();
  if (window) canvas = window->GetCanvas();
  return canvas.Get();
}

Engine::SceneObject* FeedbackSystem::Spawn(const Engine::Canvas* parent,
                                           const Engine::TemplateRef& from) {
  if (!from) {
    Engine::Log::Error(
        "Feedback prefab can not be found on feedbackPrefabs List. Please add prefab to list on "
        "FeedbackService!");
    return nullptr;
  }
  if (!parent) parent = GetCanvas();
  return parent ? &App().GetPools().Spawn(from, parent->Owner(), false) : nullptr;
}

}  // namespace Korvalo::Systems::Feedbacks
