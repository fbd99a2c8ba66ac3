#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Korvalo::Engine {

/// No device reports AutoRotation; it stands for "not known yet".
enum class ScreenOrientation { Portrait, Landscape, AutoRotation };

/// In pixels from the bottom left.
struct Screen {
  static Screen Whole(IVec2 size) {
    return {size, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}};
  }
  ScreenOrientation Orientation() const {
    return size.y > size.x ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
  }

  IVec2 size{0};
  Rect safeArea;
};

/// The phone or computer on which the game runs.
class Device {
 public:
  virtual ~Device() = default;

  virtual Screen GetScreen() const = 0;
  virtual int ProcessorCount() const = 0;
  /// In the device's browser.
  virtual void OpenPage(const std::string& address) = 0;
};

/// A device without a display, which is whatever its owner says it is.
class VirtualDevice final : public Device {
 public:
  Screen GetScreen() const override { return screen; }
  int ProcessorCount() const override { return processorCount; }
  void OpenPage(const std::string& address) override { openedPages.push_back(address); }

  Screen screen = Screen::Whole({540, 960});
  int processorCount = 4;
  std::vector<std::string> openedPages;
};

}  // namespace Korvalo::Engine
