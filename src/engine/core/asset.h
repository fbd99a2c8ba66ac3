#pragma once

#include <memory>

#include "engine/core/object.h"

namespace Korvalo::Engine {

/// Content that many objects share: a mesh, a material, a sprite, a clip, a template, a table.
class Asset : public Object {};

/// Keeps an asset loaded. Use a Handle to watch one without keeping it.
template <class T>
using AssetRef = std::shared_ptr<T>;

/// For an authored reference that must be set; throws MissingReference when it is not.
template <class T>
T& Required(const AssetRef<T>& asset) {
  if (!asset) throw MissingReference();
  return *asset;
}

}  // namespace Korvalo::Engine
