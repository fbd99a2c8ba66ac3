#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/ui/rect_transform.h"

namespace Korvalo::Systems::Currency {

/// A handful of icons that appear at a point, scatter and fly into a rectangle. The flight runs on
/// the second scheduler, with a copy of this object.
class CurrencyParticleFlow {
 public:
  /// Called when the icons are gone, whether they arrived or the flight was cut short.
  using OnComplete = std::function<void(std::optional<double> currencyAmount)>;

  CurrencyParticleFlow() = default;
  CurrencyParticleFlow(float time, float startScale, float randomizePosition, int count,
                       std::optional<double> currencyAmount);

  /// From a point that the main camera sees. The icons are children of `parent`, on its canvas.
  void MoveFromTo(Engine::SpriteRef sprite, Engine::Vec3 fromWorldPosition,
                  Engine::RectTransform& to, Engine::SceneObject& parent,
                  OnComplete onComplete) const;
  /// Brings `from` to the front of its siblings.
  void MoveFromTo(Engine::SpriteRef sprite, Engine::RectTransform& from, Engine::RectTransform& to,
                  Engine::SceneObject& parent, OnComplete onComplete) const;

 private:
  using Icons = std::vector<Engine::Handle<Engine::SceneObject>>;

  struct Flight {
    Engine::SpriteRef sprite;
    Engine::Vec3 from;
    Engine::Handle<Engine::RectTransform> to;
    Engine::Handle<Engine::SceneObject> parent;
    OnComplete onComplete;
  };

  void Start(Flight flight) const;
  static Engine::Routine DestroyAfterTime(CurrencyParticleFlow flow, Flight flight);
  Engine::SceneObject& MakeIcon(const Flight& flight) const;
  void Scatter(const Icons& icons, const Engine::SceneObject& parent) const;
  void Gather(const Icons& icons, Engine::Vec3 target) const;

  float time = 0.7F;  // Seconds of the flight that are left.
  float startScale = 1.2F;
  float randomizePosition = 0.05F;  // As a share of the canvas's distance from its camera.
  int count = 1;
  std::optional<double> currencyAmount;
};

}  // namespace Korvalo::Systems::Currency
