#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "platform/gles/atlas.h"
#include "platform/text/font.h"
#include "platform/text/kept_texts.h"

namespace Korvalo::Platform {

struct FlatVertex {
  Engine::Vec4 clipPosition{0};
  glm::vec<2, std::uint16_t> uv{0};
  Bytes4 color{0};
  /// The value of the distance field at which the ink ends; 0 for an image.
  float glyphEdge = 0;
};

using FlatQuad = std::array<FlatVertex, 4>;

/// A frame's images and texts as quads on one atlas, in the order in which they are drawn.
class FlatBatches {
 public:
  explicit FlatBatches(const std::filesystem::path& fontFile) : font(fontFile) {}

  void Gather(const Engine::DrawList& list);

  std::span<const FlatQuad> Quads() const { return std::span(quads).first(quadCount); }
  /// These come first and can be hidden by meshes; the rest are laid over everything.
  std::size_t QuadsAmongMeshes() const { return quadsAmongMeshes; }
  const Atlas& GetAtlas() const { return atlas; }

 private:
  /// A flat's own plane in clip space.
  struct Plane {
    Engine::Vec4 At(Engine::Vec2 point) const { return origin + x * point.x + y * point.y; }

    Engine::Vec4 x;
    Engine::Vec4 y;
    Engine::Vec4 origin;
  };

  /// A screen flat as it was last turned into quads. The screen's flats mostly come again unchanged
  /// at their places, and then their quads are copied.
  struct KeptFlat {
    Engine::FlatDraw flat;  // Its text is in `text`, and its style in `style`.
    std::string text;
    Engine::TextStyle style;
    Engine::Handle<const Engine::Sprite> sprite;  // In case another is made where it was.
    std::uint64_t generation = 0;                 // Of the atlas that holds its regions.
    Engine::Vec2 screenSize{0};
    std::vector<FlatQuad> quads;
  };

  /// Room for that many more quads, every field of which the caller sets.
  std::span<FlatQuad> TakeQuads(std::size_t count);
  void Add(std::span<const Engine::FlatDraw> flats, const Engine::Mat4& toClip);
  void AddToScreen(std::span<const Engine::FlatDraw> flats);
  void Add(const Engine::FlatDraw& flat, const Engine::Mat4& toClip);
  bool IsAsKept(const KeptFlat& kept, const Engine::FlatDraw& flat) const;
  void Keep(KeptFlat& kept, const Engine::FlatDraw& flat, std::span<const FlatQuad> made) const;
  void Add(const Plane& plane, const Engine::Rect& rect, const Engine::ImageLook& look);
  void Add(const Plane& plane, const Engine::Rect& rect, const Engine::TextLook& look);
  /// Finds the regions of the text's glyphs in the atlas, unless it holds them already.
  void Place(KeptText& text);
  void AddGlyphs(const Plane& plane, const KeptText& text, Engine::Color color, float outlineWidth);
  Engine::Vec2 PixelsPerUnit(const Plane& plane, Engine::Vec2 point) const;

  Font font;
  KeptTexts texts{font};
  Atlas atlas{2048, 1};

  Engine::Vec2 screenSize{0};
  /// Only grows, so that its room is not filled twice: the frame's are the first `quadCount`.
  std::vector<FlatQuad> quads;
  std::size_t quadCount = 0;
  std::size_t quadsAmongMeshes = 0;
  std::vector<KeptFlat> keptFlats;  // By their places among the screen's flats.
};

}  // namespace Korvalo::Platform
