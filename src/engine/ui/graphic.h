#pragma once

#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace Korvalo::Engine {

/// Occupies its object's rectangle on a canvas, over the parent and the earlier siblings. An object
/// has at most one. This base draws nothing, but takes touches.
class Graphic : public RectComponent {
 public:
  virtual void Draw(std::vector<FlatDraw>& /*flats*/, const Mat4& /*placement*/,
                    float /*opacity*/) const {}

  /// False lets touches through to what lies behind.
  bool raycastTarget = true;

 protected:
  void OnWake() override { GetRectTransform().graphic = this; }
};

class Image final : public Graphic {
 public:
  void Draw(std::vector<FlatDraw>& flats, const Mat4& placement, float opacity) const override;

  /// For tweens.
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = value; }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = value; }

  /// None draws a plain rectangle.
  SpriteRef sprite;
  Color color = white;
  /// Fits the sprite into the rectangle instead of stretching it.
  bool preserveAspect = false;
  /// These four are explained in ImageLook.
  bool sliced = false;
  float borderScale = 1;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;

 private:
  Rect DrawnRect() const;
};

/// Lets touches through unless told otherwise.
class Text final : public Graphic {
 public:
  Text() { raycastTarget = false; }

  void Draw(std::vector<FlatDraw>& flats, const Mat4& placement, float opacity) const override;

  /// For tweens.
  Color GetColor() const { return style.color; }
  void SetColor(Color value) { style.color = value; }
  float CharacterSpacing() const { return style.characterSpacing; }
  void SetCharacterSpacing(float value) { style.characterSpacing = value; }

  std::string text;
  TextStyle style;
};

}  // namespace Korvalo::Engine
