#pragma once

#include <map>
#include <string>

#include "engine/graphics/material.h"
#include "engine/scene/template.h"
#include "engine/streaming/catalogue.h"

namespace Korvalo::Engine {

struct TextAsset final : Asset {
  std::string text;
};

/// From {"name": "path.svg", ...}.
struct SpriteAtlas final : Asset {
  std::map<std::string, SpriteRef> sprites;
};

/// A streamed template, with an inactive tree built from it whose components can be looked at.
struct TemplateObject final : Asset {
  ~TemplateObject() override {
    if (object) object->Destroy();
  }

  TemplateRef source;
  Handle<SceneObject> object;
};

constexpr StreamedType TypeOf(const TextAsset* /*tag*/) { return StreamedType::Text; }
constexpr StreamedType TypeOf(const Sprite* /*tag*/) { return StreamedType::Sprite; }
constexpr StreamedType TypeOf(const SpriteAtlas* /*tag*/) { return StreamedType::SpriteAtlas; }
constexpr StreamedType TypeOf(const Material* /*tag*/) { return StreamedType::Material; }
constexpr StreamedType TypeOf(const TemplateObject* /*tag*/) { return StreamedType::Template; }

template <class T>
inline constexpr StreamedType streamedTypeOf = TypeOf(static_cast<const T*>(nullptr));

/// For the types that are files. Throws DataError.
AssetRef<const Asset> DecodeAsset(const ResourceLocation& location, std::string bytes,
                                  AssetLibrary& library);

}  // namespace Korvalo::Engine
