#pragma once

#include "framework/ui/windows/window.h"

/// For a window that may be missing, as the result of a ForceGet is when there is no template.
namespace Korvalo::Utility::Extentions::IWindowExtentions {

inline void Show(Systems::Windows::IWindow* window, Systems::Windows::OptionalSeconds delay = {},
                 Systems::Windows::OptionalSeconds duration = {}) {
  if (window) window->Appear(delay, duration);
}

/// The window's object stays active.
inline void Hide(Systems::Windows::IWindow* window, Systems::Windows::OptionalSeconds delay = {},
                 Systems::Windows::OptionalSeconds duration = {}) {
  if (window) window->Disappear(delay, duration, false);
}

inline bool IsVisible(const Systems::Windows::IWindow* window) {
  return window && window->IsVisible();
}

}  // namespace Korvalo::Utility::Extentions::IWindowExtentions

namespace Korvalo {

namespace IWindowExtentions = Utility::Extentions::IWindowExtentions;

}  // namespace Korvalo
