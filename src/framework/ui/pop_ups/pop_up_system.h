#pragma once

#include <vector>

#include "framework/core/systems/base_system.h"
#include "framework/ui/pop_ups/base_pop_up.h"
#include "framework/ui/windows/window_system.h"

namespace Korvalo::Systems::PopUps {

/// Makes pop-ups in the safe area of the main canvas, the newest on top, and finds the live ones.
class PopUpSystem final : public BaseSystem<PopUpSystem> {
 public:
  /// From `from`, or else from the first listed template of class T; none when there is neither.
  template <std::derived_from<IPopUp> T>
  T* Create(const Engine::TemplateRef& from = {}) {
    return dynamic_cast<T*>(Instantiate(from ? from : Windows::FirstTemplateOf<T>(popupTemplates)));
  }

  /// The live T that registered last, even if it is closing; or none.
  template <std::derived_from<IPopUp> T>
  T* Get() {
    return windowSystem->Get<T>();
  }

  template <std::derived_from<IPopUp> T>
  T* ForceGet(const Engine::TemplateRef& from = {}) {
    T* live = Get<T>();
    return live ? live : Create<T>(from);
  }

  /// Unlike WindowSystem::Show, this makes the pop-up when none is live.
  template <std::derived_from<IPopUp> T>
  void Show(Windows::OptionalSeconds delay = {}, Windows::OptionalSeconds duration = {}) {
    IWindowExtentions::Show(ForceGet<T>(), delay, duration);
  }

  template <std::derived_from<IPopUp> T>
  void Hide(Windows::OptionalSeconds delay = {}, Windows::OptionalSeconds duration = {}) {
    IWindowExtentions::Hide(Get<T>(), delay, duration);
  }

  template <std::derived_from<IPopUp> T>
  bool IsVisible() {
    return IWindowExtentions::IsVisible(Get<T>());
  }

  void HideAll(Windows::OptionalSeconds delay = {}, Windows::OptionalSeconds duration = {});

  std::vector<Engine::TemplateRef> popupTemplates;

 private:
  IPopUp* Instantiate(const Engine::TemplateRef& from);

  SystemRef<Windows::WindowSystem> windowSystem;
};

}  // namespace Korvalo::Systems::PopUps
