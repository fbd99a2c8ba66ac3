/*
 * Appends line segments to one growing list: a ray adds a single line, an arc a closed outline.
 * Each call leaves its colour behind in penColor.
 */
#include "framework/core/utility/korva_gizmos.h"

#include <cmath>

namespace Korvalo::Utility::Extentions {

float KorvaGizmos::GetAnglesFromDir(Engine::Vec3 position, Engine::Vec3 dir) {
  const Engine::Vec3 step = position + dir - position;
  return glm::degrees(std::atan2(step.z, step.x));
}

void KorvaGizmos::DrawRay(Engine::Vec3 position, Engine::Vec3 dir, float radius,
                          Engine::Color color) {
  penColor = color;
  lines.push_back({position, position + dir * radius, penColor});
}

void KorvaGizmos::DrawWireArc(Engine::Vec3 position, Engine::Vec3 dir, float anglesRange,
                              float radius, float maxSteps) {
  // Half the range lies on each side: 90 degrees around a direction of 0 runs from -45 to 45.
  float angle = glm::radians(GetAnglesFromDir(position, dir) - anglesRange / 2);
  // Starting at the centre makes the first segment one straight edge; the line after the loop
  // closes the other.
  Engine::Vec3 previous = position;
  for (int i = 0; static_cast<float>(i) <= maxSteps; ++i) {
    const Engine::Vec3 point =
        position + Engine::Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
    penColor = Engine::Rgb(0xff0000);
    lines.push_back({previous, point, penColor});
    previous = point;
    angle += glm::radians(anglesRange / maxSteps);
  }
  lines.push_back({previous, position, penColor});
}

}  // namespace Korvalo::Utility::Extentions
