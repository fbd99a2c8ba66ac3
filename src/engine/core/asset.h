#pragma once

#include <memory>

#include "engine/core/object.h"

namespace Korvalo::Engine {

/// Content that many objects share: a mesh, a material, a sprite, a clip, a template, a table.
class Asset : public Object {};

/// Keeps an asset loaded. Use a Handle to watch one without keeping it.
template <class T>
using AssetRef = std::shared_ptr<T>;

}  // namespace Korvalo::Engine
