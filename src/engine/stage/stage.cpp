/*
 * Keeps the list of enabled drawables and has each of them add itself to the frame's draw list.
 * Collect sets the view, the light and the cells first, because the drawables rely on them. The
 * list it returns is its own, and the next call clears it.
 */
#include "engine/stage/stage.h"

#include "engine/application/application.h"
#include "engine/stage/camera.h"
#include "engine/stage/sun.h"

namespace Korvalo::Engine {

void Drawable::OnEnable() { App().GetStage().Add(*this); }

void Drawable::OnDisable() { App().GetStage().Remove(*this); }

DrawList& Stage::Collect(IVec2 screenSize) {
  list.Clear();
  list.screenSize = screenSize;
  if (!HasView()) return list;

  list.view = camera->GetView();
  if (sun && sun->IsActiveAndEnabled()) list.lighting = sun->lighting;
  const Frustum frustum(list.view.projection * list.view.worldToView);
  cells.Look(frustum, list.lighting);
  for (const Drawable* drawable : drawables) drawable->Draw(list, frustum, cells);
  return list;
}

bool Stage::HasView() const { return camera && camera->IsActiveAndEnabled(); }

void Stage::Add(Drawable& drawable) {
  drawable.place = drawables.size();
  drawable.pose = &drawable.GetTransform();
  drawables.push_back(&drawable);
}

void Stage::Remove(const Drawable& drawable) {
  // The last one fills the gap, so nothing else shifts: A, B, C without A becomes C, B.
  drawables.back()->place = drawable.place;
  drawables[drawable.place] = drawables.back();
  drawables.pop_back();
}

}  // namespace Korvalo::Engine
