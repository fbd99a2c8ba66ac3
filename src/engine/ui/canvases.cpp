/*
 * Keeps the shown canvases in two lists, one for the screen and one for the world, and draws and
 * searches them. Canvas itself keeps the lists up to date through SetShown. The screen list stays
 * in order of arrival, and BackToFront sorts it anew for each use, so a changed `sortingOrder`
 * needs no notice; drawing follows that order and hit testing reverses it.
 */
#include "engine/ui/canvases.h"

#include <algorithm>

#include "engine/stage/frustum.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

namespace Korvalo::Engine {
namespace {

// A canvas that is listed already keeps its place, so that a mere refresh does not bring it in
// front of its equals.
void SetListed(std::vector<Canvas*>& list, Canvas& canvas, bool isListed) {
  if (!isListed) {
    std::erase(list, &canvas);
  } else if (std::ranges::find(list, &canvas) == list.end()) {
    list.push_back(&canvas);
  }
}

/// Twice the canvas's size, for the badges and pop-outs that reach over its edge.
Bounds CullingBounds(const Canvas& canvas) {
  const Rect& rect = canvas.GetRectTransform().GetRect();
  return Bounds{Vec3(rect.Center(), 0), Vec3(rect.Size(), 0)}.Transformed(
      canvas.GetTransform().LocalToWorld());
}

// Climbs from the graphic to the nearest object with an active handler, so that a touch on a
// button's label reaches the button.
Component* ReceiverOn(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<IPointerHandler*>(component.get())) {
      return component.get();
    }
  }
  return object.Parent() ? ReceiverOn(*object.Parent()) : nullptr;
}

}  // namespace

void Canvases::FitScreen(IVec2 screenSize) {
  for (Canvas* canvas : onScreen) {
    if (!canvas->FitsScreen(screenSize)) canvas->FitScreen(screenSize);
  }
}

void Canvases::DrawInWorld(DrawList& list) {
  const Frustum frustum(list.view.projection * list.view.worldToView);
  inView.clear();
  for (const Canvas* canvas : inWorld) {
    const Bounds box = CullingBounds(*canvas);
    if (!frustum.Touches(box)) continue;
    inView.push_back({canvas, TransformPoint(list.view.worldToView, box.center).z});
  }
  // Lower orders come first, then greater depths: at equal orders, depths of 5 and 9 give the keys
  // -5 and -9, so the canvas at 9 is drawn first and the one at 5 over it.
  std::ranges::sort(inView, {}, [](const InView& each) {
    return std::pair(each.canvas->sortingOrder, -each.depth);
  });
  for (const InView& each : inView) {
    const Canvas& canvas = *each.canvas;
    Canvas::Draw(canvas.Owner(), canvas.GetTransform().LocalToWorld(), 1,
                 canvas.floats ? list.floatingFlats : list.worldFlats);
  }
}

void Canvases::DrawOnScreen(std::vector<FlatDraw>& flats) const {
  for (const Canvas* canvas : BackToFront()) {
    Canvas::Draw(canvas->Owner(), canvas->ToScreen(canvas->Owner()), 1, flats);
  }
}

const Graphic* Canvases::GraphicAt(Vec2 screenPoint) const {
  const std::vector<Canvas*>& canvases = BackToFront();
  for (std::size_t i = canvases.size(); i-- > 0;) {
    const SceneObject& root = canvases[i]->Owner();
    if (const Graphic* hit = Canvas::GraphicAt(root, canvases[i]->ToScreen(root), screenPoint)) {
      return hit;
    }
  }
  return nullptr;
}

Component* Canvases::ReceiverAt(Vec2 screenPoint) const {
  const Graphic* hit = GraphicAt(screenPoint);
  // The topmost graphic alone decides. If no handler is on or above it, the touch does not fall
  // through to what lies behind.
  return hit ? ReceiverOn(hit->Owner()) : nullptr;
}

std::vector<Clickable*> Canvases::Clickables() const {
  std::vector<Clickable*> all;
  for (const Canvas* canvas : BackToFront()) {
    for (Clickable* each : canvas->Owner().GetAllInChildren<Clickable>()) {
      if (each->IsActiveAndEnabled()) all.push_back(each);
    }
  }
  return all;
}

std::vector<std::string> Canvases::ScreenTexts() const {
  std::vector<FlatDraw> flats;
  // Goes through the real drawing, so that inactive, disabled and faded objects drop out by the
  // same rules as on the screen.
  DrawOnScreen(flats);
  std::vector<std::string> texts;
  for (const FlatDraw& flat : flats) {
    if (const auto* look = std::get_if<TextLook>(&flat.look)) texts.emplace_back(look->text);
  }
  return texts;
}

void Canvases::SetShown(Canvas& canvas, bool isShown) {
  // Both lists are set every time, so that a change of render mode moves the canvas from one to
  // the other.
  SetListed(onScreen, canvas, isShown && canvas.IsOnScreen());
  SetListed(inWorld, canvas, isShown && !canvas.IsOnScreen());
}

const std::vector<Canvas*>& Canvases::BackToFront() const {
  // By insertion, because std::stable_sort allocates.
  sorted.clear();
  for (Canvas* canvas : onScreen) {
    // Goes in after its equals: canvases A, B and C with orders 0, 1 and 0 come out as A, C, B.
    sorted.insert(std::ranges::upper_bound(sorted, canvas->sortingOrder, {}, &Canvas::sortingOrder),
                  canvas);
  }
  return sorted;
}

}  // namespace Korvalo::Engine
