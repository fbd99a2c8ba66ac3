#pragma once

#include <optional>
#include <span>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Korvalo::Systems::Windows {

/// The delay and the duration of a request, in seconds. A window hands them on to the windows in
/// it, but its own sequence takes the time it takes.
using OptionalSeconds = std::optional<float>;

/// A piece of screen UI that is shown and hidden as a unit.
class IWindow {
 public:
  virtual Engine::RenderMode CameraRenderMode() const = 0;
  virtual bool IsInitialized() const = 0;
  /// From the end of appearing to the end of disappearing.
  virtual bool IsVisible() const = 0;
  virtual bool IsAppearing() const = 0;
  virtual bool IsDisappearing() const = 0;

  virtual Engine::CanvasGroup& GetCanvasGroup() = 0;
  /// None for a window that lives in another's canvas.
  virtual Engine::Canvas* GetCanvas() = 0;
  virtual Engine::RectTransform& GetRectTransform() = 0;
  /// The windows at any depth below this one, as they were when first asked for.
  virtual std::span<const Engine::Handle<IWindow>> Windows() = 0;

  virtual void SetActive(bool isActive) = 0;
  virtual void SetInteractible(bool isInteractible) = 0;
  virtual void Appear(OptionalSeconds delay = {}, OptionalSeconds duration = {}) = 0;
  virtual void Disappear(OptionalSeconds delay = {}, OptionalSeconds duration = {},
                         bool disactivate = false) = 0;

 protected:
  ~IWindow() = default;
};

}  // namespace Korvalo::Systems::Windows
