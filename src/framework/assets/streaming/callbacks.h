#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/asset.h"
#include "engine/scene/component.h"
#include "engine/streaming/catalogue.h"

namespace Korvalo::Systems::AssetStreaming {

/// An asset, or a component of a streamed template. None after a failed load.
template <class U>
using Loaded = std::conditional_t<std::is_base_of_v<Engine::Component, U>, Engine::Handle<U>,
                                  Engine::AssetRef<const U>>;
template <class U>
using LoadedList = std::optional<std::vector<Loaded<U>>>;

// Each of these may be empty.
template <class U>
using OnLoaded = std::function<void(Loaded<U>)>;
template <class U>
using OnListLoaded = std::function<void(LoadedList<U>)>;
using OnLocated = std::function<void(Engine::ResourceLocations)>;
/// From 0 to 100, once in every frame that finds the work not done.
using OnProgress = std::function<void(float)>;

}  // namespace Korvalo::Systems::AssetStreaming
