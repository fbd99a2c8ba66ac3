#pragma once

#include "engine/services/device.h"
#include "engine/ui/rect_transform.h"

namespace Korvalo::SafeAreaContents {

enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

/// Anchors its panel to the part of the screen that no notch, rounded corner or system bar covers.
/// The panel's parent must fill the screen.
class SafeArea final : public Engine::Component {
 public:
  /// The phone whose safe area all panels show in place of the device's, in editor runs only.
  static SimDevice Sim();
  static void SetSim(SimDevice device);

  /// False leaves the panel spanning the whole screen on that axis.
  bool ConformX = true;
  bool ConformY = true;
  bool Logging = false;

 private:
  void OnWake() override;
  void OnFrame() override { Refresh(); }

  void Refresh();
  Engine::Rect GetSafeArea(const Engine::Screen& screen) const;
  void ApplySafeArea(Engine::Rect area);

  Engine::Handle<Engine::RectTransform> Panel;
  Engine::Rect LastSafeArea;
  Engine::IVec2 LastScreenSize{0};
  Engine::ScreenOrientation LastOrientation = Engine::ScreenOrientation::AutoRotation;
};

}  // namespace Korvalo::SafeAreaContents
