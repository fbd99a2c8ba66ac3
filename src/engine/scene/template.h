#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/scene/scene_object.h"

namespace Korvalo::Engine {

class Template;
using TemplateRef = AssetRef<const Template>;

/// A recipe for a tree of scene objects. The tree is built inactive, so nothing in it wakes before
/// it is complete.
class Template final : public Asset {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  Template(std::string name, Builder builder)
      : name(std::move(name)), builder(std::move(builder)) {}

  /// A template whose root carries a T; `configure` builds the rest around it.
  template <std::derived_from<Component> T>
  static AssetRef<Template> Of(std::string name, std::function<void(T&)> configure = {}) {
    auto made = std::make_shared<Template>(std::move(name), [configure](SceneObject& root) {
      T& component = root.Add<T>();
      if (configure) configure(component);
    });
    made->sample = std::make_unique<T>();
    return made;
  }

  const std::string& Name() const { return name; }

  /// Whether the template was made by Of with T or a class derived from T.
  template <class T>
  bool Is() const {
    return dynamic_cast<const T*>(sample.get()) != nullptr;
  }

  /// Builds an inactive tree under `parent`, in the pose that the builder gives it.
  SceneObject& Build(SceneObject& parent) const;
  /// Builds the tree and activates it, unless `startsActive` is false.
  SceneObject& Instantiate(SceneObject& parent) const;
  /// The same at the top level of the active scene.
  SceneObject& Instantiate() const;
  SceneObject& Instantiate(Vec3 position, Quat rotation) const;

  bool startsActive = true;

 private:
  SceneObject& Activated(SceneObject& root) const;

  std::string name;
  Builder builder;
  std::unique_ptr<const Component> sample;  // On no object; it only answers Is.
};

}  // namespace Korvalo::Engine
