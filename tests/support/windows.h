#pragma once

#include <ostream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/services/device.h"

namespace Korvalo::Testing {

/// Its size, as "540x960", and "Notched" after it where the safe area leaves out a part of it.
inline std::string WindowName(const Engine::Screen& screen) {
  const bool isWhole = screen.safeArea.Size() == Engine::Vec2(screen.size);
  return fmt::format("{}x{}{}", screen.size.x, screen.size.y, isWhole ? "" : "Notched");
}

/// A window that a parameterised test runs in. It prints by its name, which names the test's case.
struct Window {
  static Window Whole(Engine::IVec2 size) { return {Engine::Screen::Whole(size)}; }

  Engine::Screen screen;
};

inline void PrintTo(const Window& window, std::ostream* out) { *out << WindowName(window.screen); }

/// The last argument of INSTANTIATE_TEST_SUITE_P for a suite of windows.
inline std::string ByWindow(const ::testing::TestParamInfo<Window>& info) {
  return WindowName(info.param.screen);
}

}  // namespace Korvalo::Testing
