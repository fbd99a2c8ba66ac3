#include "engine/core/object.h"

namespace Korvalo::Engine {

void Tether::TieTo(const Object& anchor) {
  Untie();
  link = &anchor.tethers;
  next = std::exchange(anchor.tethers, this);
  if (next) next->link = &next;
}

void Tether::Untie() {
  if (!link) return;
  *link = next;
  if (next) next->link = link;
  next = nullptr;
  link = nullptr;
}

Object::~Object() {
  MarkDestroyed();
  Release(life);
}

void Object::MarkDestroyed() {
  life->alive = false;
  while (Tether* tether = tethers) {
    tether->Untie();
    tether->OnAnchorDestroyed();
  }
}

void Object::Release(Life* life) {
  if (--life->holders == 0) delete life;
}

}  // namespace Korvalo::Engine
