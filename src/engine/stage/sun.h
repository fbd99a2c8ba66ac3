#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace Korvalo::Engine {

/// Lights the world.
class Sun final : public Component {
 public:
  Lighting lighting;

 private:
  void OnEnable() override;
};

}  // namespace Korvalo::Engine
