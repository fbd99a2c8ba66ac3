/*
 * Keeps a panel's anchors on the safe area of the screen. Refresh runs on waking and on each
 * frame, and goes on only when the area, the screen size or the orientation differs from the last
 * ones stored. The area, in pixels, then becomes anchors in shares of the screen. In an editor run
 * a simulated phone, one setting for all panels, can replace the device's area.
 */
#include "framework/ui/safe_area/safe_area.h"

#include <array>

#include "engine/application/application.h"

namespace Korvalo::SafeAreaContents {
namespace {

/// In shares of the screen: in portrait, then in landscape.
using SimulatedAreas = std::array<Engine::Rect, 2>;

constexpr SimulatedAreas NSA_iPhoneX{
    {{0, 0.04187192F, 1, 0.9039409F}, {0.054187194F, 0.056F, 0.89162564F, 0.944F}}};
constexpr SimulatedAreas NSA_iPhoneXsMax{
    {{0, 0.03794643F, 1, 0.9129464F}, {0.04910714F, 0.050724637F, 0.90178573F, 0.9492754F}}};
constexpr SimulatedAreas NSA_Pixel3XL_LSL{{{0, 0, 1, 0.94222975F}, {0, 0, 0.94222975F, 1}}};
constexpr SimulatedAreas NSA_Pixel3XL_LSR{
    {{0, 0, 1, 0.94222975F}, {0.05777027F, 0, 0.94222975F, 1}}};

/// None for SimDevice::None.
const SimulatedAreas* AreasOf(SimDevice device) {
  // The index is the enum's value, so a new SimDevice needs its entry at the same place; `at`
  // throws for a value past the end.
  constexpr std::array<const SimulatedAreas*, 5> byDevice{nullptr, &NSA_iPhoneX, &NSA_iPhoneXsMax,
                                                          &NSA_Pixel3XL_LSL, &NSA_Pixel3XL_LSR};
  return byDevice.at(static_cast<std::size_t>(device));
}

struct Simulation {
  SimDevice device = SimDevice::None;
};

}  // namespace

SimDevice SafeArea::Sim() { return Engine::PerRun<Simulation>().device; }

void SafeArea::SetSim(SimDevice device) { Engine::PerRun<Simulation>().device = device; }

void SafeArea::OnWake() {
  Panel = Owner().Get<Engine::RectTransform>();
  if (!Panel) {
    Engine::Log::Error("Cannot apply safe area - no RectTransform found on {}", Owner().Name());
    Owner().Destroy();
  }
  Refresh();
}

void SafeArea::Refresh() {
  // Covers the call that OnWake makes after finding no panel.
  if (!Panel) return;
  const Engine::Screen screen = App().GetScreen();
  const Engine::Rect area = GetSafeArea(screen);
  if (area == LastSafeArea && screen.size == LastScreenSize &&
      screen.Orientation() == LastOrientation) {
    return;
  }
  // ApplySafeArea divides by LastScreenSize, so the new size must be stored first.
  LastScreenSize = screen.size;
  LastOrientation = screen.Orientation();
  ApplySafeArea(area);
}

Engine::Rect SafeArea::GetSafeArea(const Engine::Screen& screen) const {
  const SimulatedAreas* simulated = App().Options().isEditor ? AreasOf(Sim()) : nullptr;
  if (!simulated) return screen.safeArea;
  const bool isPortrait = screen.Orientation() == Engine::ScreenOrientation::Portrait;
  const Engine::Rect& share = (*simulated)[isPortrait ? 0 : 1];
  const Engine::Vec2 size = screen.size;
  // On a 1000 by 2000 portrait screen NSA_iPhoneX gives y = 83.7 and height = 1807.9, which become
  // anchors from 0.042 to 0.946.
  return {share.x * size.x, share.y * size.y, share.width * size.x, share.height * size.y};
}

void SafeArea::ApplySafeArea(Engine::Rect area) {
  // Stored before the axis overrides, since Refresh compares it with the raw area.
  LastSafeArea = area;
  const Engine::Vec2 size = LastScreenSize;
  if (!ConformX) area = {0, area.y, size.x, area.height};
  if (!ConformY) area = {area.x, 0, area.width, size.y};

  // Avoids dividing by a zero size; the panel then keeps its anchors.
  if (size.x >= 1 && size.y >= 1) {
    const Engine::Vec2 min = area.Min() / size;
    const Engine::Vec2 max = area.Max() / size;
    // An anchor that is not a number fails this test too.
    if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) Panel->SetAnchors(min, max);
  }
  if (!Logging) return;
  Engine::Log::Info(
      "New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
      Owner().Name(), area.x, area.y, area.width, area.height, LastScreenSize.x, LastScreenSize.y);
}

}  // namespace Korvalo::SafeAreaContents
