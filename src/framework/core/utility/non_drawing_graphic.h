#pragma once

#include "engine/ui/graphic.h"

namespace Korvalo::Utility::NonDrawingGraphics {

/// Occupies its rectangle and takes touches like any graphic, but draws nothing.
class NonDrawingGraphic final : public Engine::Graphic {};

}  // namespace Korvalo::Utility::NonDrawingGraphics
