#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "framework/ui/tutorials/base_hand_tutorial.h"
#include "framework/ui/windows/window_system.h"

namespace Korvalo::Systems::Tutorials {

/// Spawns tutorial hands in the main canvas's safe area.
class TutorialSystem final : public BaseSystem<TutorialSystem> {
 public:
  std::span<const Engine::TemplateRef> HandTutorialTemplates() const {
    return handTutorialTemplates;
  }

  /// The visible T, or else a new one, which the caller still has to show. When none can be spawned
  /// it is a hidden T or none.
  template <std::derived_from<IHandTutorial> T>
  T* ForceGet(const Engine::TemplateRef& from = {}) {
    const std::vector<T*> live = windowSystem->GetAll<T>();
    const auto visible = std::find_if(live.rbegin(), live.rend(), &IWindowExtentions::IsVisible);
    if (visible != live.rend()) return *visible;

    const Engine::SceneObject* spawned =
        Spawn(from ? from : Windows::FirstTemplateOf<T>(handTutorialTemplates));
    if (spawned) return spawned->Get<T>();
    return live.empty() ? nullptr : live.back();
  }

  template <std::derived_from<IHandTutorial> T>
  void Hide(Windows::OptionalSeconds delay = {}, Windows::OptionalSeconds duration = {}) {
    IWindowExtentions::Hide(ForceGet<T>(), delay, duration);
  }

  std::vector<Engine::TemplateRef> handTutorialTemplates;

 private:
  Engine::SceneObject* Spawn(const Engine::TemplateRef& from);

  SystemRef<Windows::WindowSystem> windowSystem;
};

}  // namespace Korvalo::Systems::Tutorials
