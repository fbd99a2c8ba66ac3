#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Korvalo::Utility::Extentions {

/// Drawing aids for development tools: it collects lines, and the tool shows them.
class KorvaGizmos {
 public:
  struct Line {
    Engine::Vec3 from;
    Engine::Vec3 to;
    Engine::Color color;
  };

  /// In degrees from +X towards +Z.
  static float GetAnglesFromDir(Engine::Vec3 position, Engine::Vec3 dir);

  void DrawRay(Engine::Vec3 position, Engine::Vec3 dir, float radius, Engine::Color color);
  /// A red, horizontal fan of `anglesRange` degrees around `dir`.
  void DrawWireArc(Engine::Vec3 position, Engine::Vec3 dir, float anglesRange, float radius,
                   float maxSteps);

  std::vector<Line> lines;

 private:
  Engine::Color penColor = Engine::white;
};

}  // namespace Korvalo::Utility::Extentions
