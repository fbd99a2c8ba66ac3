/*
 * Builds a strip and a label under an inactive root, then re-anchors both whenever the safe area
 * or heightShare changes. The check runs on enabling and in each frame, and the strip's own anchor
 * serves as the record of what was last applied.
 */
#include "services/adverts/advert_banner.h"

#include <algorithm>

#include "engine/application/application.h"
#include "engine/ui/rect_tree.h"
#include "services/adverts/advert_look.h"

namespace Korvalo::Local {

AdvertBanner& AdvertBanner::Build(Engine::SceneObject& parent) {
  Engine::SceneObject& root = parent.AddChild("AdvertBanner");
  // OnEnable uses strip and label, which are set only at the end of Build, so the root must be
  // inactive before the component is added.
  root.SetActive(false);
  MakeScreenCanvas(root, AdvertLook::bannerSortingOrder);
  const Engine::Layout whole = Engine::Layout::Stretched();
  Engine::Image& strip = AddImage(root, "Strip", whole, nullptr, AdvertLook::night);
  strip.raycastTarget = false;

  auto& banner = root.Add<AdvertBanner>();
  banner.strip = strip.GetRectTransform();
  banner.label = AddLabel(root, "Label", whole, "Placeholder banner ad", {21, AdvertLook::haze})
                     .GetRectTransform();
  return banner;
}

float AdvertBanner::Height() const {
  return heightShare * static_cast<float>(App().GetScreen().size.y);
}

void AdvertBanner::FollowSafeArea() {
  const Engine::Screen screen = App().GetScreen();
  // A safe area that begins 60 pixels up a screen 1200 high gives 0.05. The lower limit of 1
  // avoids dividing by a height of zero.
  const float bottom = screen.safeArea.y / static_cast<float>(std::max(screen.size.y, 1));
  const Engine::Vec2 topRight{1, bottom + heightShare};
  if (strip->AnchorMax() == topRight) return;
  strip->SetAnchors({0, 0}, topRight);
  label->SetAnchors({0, bottom}, topRight);
}

}  // namespace Korvalo::Local
