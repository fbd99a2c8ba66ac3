#pragma once

#include <span>
#include <vector>

#include "engine/application/application.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/systems/base_system.h"
#include "framework/ui/windows/base_window.h"
#include "framework/ui/windows/window_extentions.h"
#include "framework/ui/windows/window_templates.h"

namespace Korvalo::Systems::Windows {

/// Knows the live windows and makes new ones from templates. A window is live from its first
/// frame on, so Get never finds one in the frame in which it was made.
class WindowSystem final : public BaseSystem<WindowSystem> {
 public:
  static constexpr int PLANE_DISTANCE = 100;

  std::span<const Engine::TemplateRef> WindowTemplates() const { return windowTemplates; }
  /// In the order in which they registered.
  std::span<const Engine::Handle<BaseWindow>> Windows() const { return windows; }

  void Add(BaseWindow& panel);
  void Remove(const BaseWindow& panel);

  /// From `from`, or else from the first listed template of class T; none when there is neither.
  /// The window belongs to no loaded scene, so it outlives every level.
  template <class T>
  T* Create(const Engine::TemplateRef& from = {}) {
    return dynamic_cast<T*>(Instantiate(from ? from : FirstTemplateOf<T>(windowTemplates)));
  }

  /// The live T that registered last, or none.
  template <class T>
  T* Get() const {
    for (auto each = windows.rbegin(); each != windows.rend(); ++each) {
      if (T* found = dynamic_cast<T*>(each->Get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (const auto& each : windows) {
      if (T* found = dynamic_cast<T*>(each.Get())) all.push_back(found);
    }
    return all;
  }

  /// Two calls before the new window's first frame make two windows.
  template <class T>
  T* ForceGet(const Engine::TemplateRef& from = {}) {
    T* live = Get<T>();
    return live ? live : Create<T>(from);
  }

  /// ForceGet for a window of which there must never be two: it also finds one that is still
  /// waiting for its first frame.
  template <class T>
  T* ForceGetSingle() {
    T* found = Get<T>();
    if (!found) found = this->App().Scenes().template Find<T>();
    return found ? found : Create<T>();
  }

  /// The parent of pop-ups and tutorial hands; none when no main canvas can be had.
  Engine::RectTransform* SafeAreaOfMainCanvas();

  /// These three never create a window.
  template <class T>
  void Show(OptionalSeconds delay = {}, OptionalSeconds duration = {}) {
    IWindowExtentions::Show(Get<T>(), delay, duration);
  }
  template <class T>
  void Hide(OptionalSeconds delay = {}, OptionalSeconds duration = {}) {
    IWindowExtentions::Hide(Get<T>(), delay, duration);
  }
  template <class T>
  bool IsVisible() const {
    return IWindowExtentions::IsVisible(Get<T>());
  }

  std::vector<Engine::TemplateRef> windowTemplates;

 private:
  BaseWindow* Instantiate(const Engine::TemplateRef& from);

  std::vector<Engine::Handle<BaseWindow>> windows;
};

/// Has the UI camera draw the canvas, PLANE_DISTANCE in front of it.
void BindToUICamera(Engine::Canvas& canvas);

void LogMissingTemplate();

}  // namespace Korvalo::Systems::Windows
