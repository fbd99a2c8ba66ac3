#pragma once

namespace Korvalo::Papermint::Inputs {

/// A button in the world: a component on an object that has a collider.
class IClickable {
 public:
  virtual void Click() = 0;

 protected:
  ~IClickable() = default;
};

}  // namespace Korvalo::Papermint::Inputs
