#pragma once

namespace Korvalo::Engine {
class Text;
}

namespace Korvalo::Papermint::Inputs {

/// A button in the world: a component on an object that has a collider.
class IClickable {
 public:
  virtual void Click() = 0;
  /// What the player must be able to read before a tap counts, such as its price; none if nothing.
  virtual const Engine::Text* PriceText() const { return nullptr; }

 protected:
  ~IClickable() = default;
};

}  // namespace Korvalo::Papermint::Inputs
