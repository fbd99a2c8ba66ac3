#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_style.h"

namespace Korvalo::Engine {

struct View {
  Mat4 worldToView{1};
  /// Clip depth runs from -1 to 1.
  Mat4 projection{1};
  Vec3 position{0};
  Color background = black;
};

/// One sun, which casts the shadows, and the light that comes from above and from below.
struct Lighting {
  Vec3 sunDirection{0, -1, 0};  // The way the light travels.
  Color sun{0.45F, 0.45F, 0.45F, 1};
  Color sky{0.6F, 0.6F, 0.6F, 1};
  Color ground{0.45F, 0.45F, 0.45F, 1};
  /// Shadows are cast and received only within this box.
  Bounds shadowBounds{Vec3(0), Vec3(50)};
};

struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 toWorld{1};
  Color tint = white;
  bool isInView = true;  // Otherwise only its shadow is.
  bool castsShadow = true;
  /// Whether the matrix turns the mesh inside out: its rotation and scale have a negative
  /// determinant.
  bool mirrored = false;
};

enum class FillMethod { None, Horizontal, Vertical, Radial };

struct ImageLook {
  const Sprite* sprite = nullptr;  // None draws a plain rectangle.
  Color color = white;
  /// Keeps the sprite's border at `borderScale` times its size and stretches the rest.
  bool sliced = false;
  float borderScale = 1;
  /// Shows only a share of the image: from the left, from the bottom, or clockwise from the top.
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;

  bool operator==(const ImageLook&) const = default;
};

struct TextLook {
  std::string_view text;  // UTF-8.
  const TextStyle* style = nullptr;
  float opacity = 1;
};

/// An image or a text in a rectangle of its own XY plane, read when looking along its +Z.
struct FlatDraw {
  Mat4 placement{1};
  Rect rect;
  std::variant<ImageLook, TextLook> look;
};

/// All that one frame shows, in the order in which it is drawn. It points into the scene and is
/// valid until the scene next changes.
struct DrawList {
  void Clear();

  IVec2 screenSize{0};
  View view;
  Lighting lighting;
  std::vector<MeshDraw> meshes;
  /// Placed in the world and hidden by the meshes in front of them.
  std::vector<FlatDraw> worldFlats;
  /// Placed in the world but hidden by nothing in it; back to front.
  std::vector<FlatDraw> floatingFlats;
  /// Placed in pixels from the screen's bottom left; back to front.
  std::vector<FlatDraw> screenFlats;
};

inline void DrawList::Clear() {
  view = {};
  lighting = {};
  meshes.clear();
  worldFlats.clear();
  floatingFlats.clear();
  screenFlats.clear();
}

}  // namespace Korvalo::Engine
