#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Korvalo::UI::Stars::Cursors {

/// Shows where the pointer is, for screen recordings.
class BaseCursor : public Engine::Component {
 public:
  virtual void Initialize() = 0;
  virtual void DeInitialize() = 0;
  /// In canvas units from the bottom left of the parent's rectangle.
  virtual void SetPosition(Engine::Vec3 position) = 0;
  virtual void SetState(bool isTouchDown) = 0;
  virtual void SetActivation(bool activate) = 0;

  Engine::SpriteRef normalState;
  Engine::SpriteRef clickState;
};

class BaseCursorController : public Engine::Component {
 public:
  virtual void Initialize() = 0;
  virtual void DeInitialize() = 0;
  virtual void SetActive(bool activate) = 0;
};

}  // namespace Korvalo::UI::Stars::Cursors
