#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"
#include "engine/stage/ground_cells.h"

namespace Korvalo::Engine {

class Camera;
class Sun;

/// A component that shows something in the world while it is enabled.
class Drawable : public Component {
 public:
  /// Adds what `frustum` sees of it. The list's view and lighting are already set, and `cells`
  /// know what the frustum sees of each cell.
  virtual void Draw(DrawList& list, const Frustum& frustum, GroundCells& cells) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Its object's, fetched once: every frame asks for it.
  const Transform& Pose() const { return *pose; }

 private:
  friend class Stage;

  std::size_t place = 0;            // In the stage's list.
  const Transform* pose = nullptr;  // Set while it is listed.
};

/// Knows all that can be seen in the world, and turns it into a draw list.
class Stage {
 public:
  DrawList& Collect(IVec2 screenSize);
  /// Without a camera nothing in the world is drawn.
  bool HasView() const;

  /// The camera that shows the world, and its light: of each, the one enabled last.
  Handle<const Camera> camera;
  Handle<const Sun> sun;

 private:
  friend Drawable;

  void Add(Drawable& drawable);
  void Remove(const Drawable& drawable);

  std::vector<Drawable*> drawables;
  GroundCells cells;
  DrawList list;
};

}  // namespace Korvalo::Engine
