/*
 * Builds the pieces that screens are put together from, from canvases and pictures up to cards and
 * framed pop-ups. The free functions wrap the engine's makers of rectangles and images, and the
 * kit's methods stack those with its art and sounds: a text button is a bare button with a key and
 * a label inside. Children are added back to front, so the order of the calls is the order of
 * drawing. Two components work frame by frame instead, one following the advert banner and one
 * swapping layouts when the window changes shape.
 */
#include "content/screens/widget_kit.h"

#include "engine/application/application.h"
#include "framework/ui/safe_area/safe_area.h"
#include "framework/ui/sound/ui_sound_component.h"
#include "game/inputs/animated_button.h"

namespace Korvalo::Content::Screens {
namespace {

/// The side of a key that shows below its face.
constexpr float keyLip = 6;
/// Of the size that the screens have on a window of the same short side held upright, the least
/// that they keep in a landscape one, where the short side alone would make them much smaller.
constexpr float uprightShare = 0.8F;

Engine::Color Faded(Engine::Color color, float alpha) { return {Engine::Vec3(color), alpha}; }

/// It clicks, but does not move.
Engine::Button& MakeButton(Engine::SceneObject& object, const Sounds& sounds) {
  auto& button = object.Add<Engine::Button>();
  button.pressedScale = 1;
  object.Add<Systems::Audio::UiSoundComponent>().sound = sounds.click;
  return button;
}

/// Keeps its rectangle's anchors on the top edge of the advert banner, which moves with the
/// banner's height and with the safe area.
class BannerFollower final : public Engine::Component {
 private:
  void OnEnable() override { Follow(); }
  void OnFrame() override { Follow(); }

  void Follow() {
    auto& rect = Owner().Require<Engine::RectTransform>();
    const Engine::RectTransform* parent = rect.ParentRect();
    const Engine::Rect area = parent ? parent->ScreenRect() : Engine::Rect{};
    // Also keeps the division below from meeting a zero height, which is what a missing parent
    // gives.
    if (area.height <= 0) return;  // Not on a screen yet.
    const float top = App().GetScreen().safeArea.y + App().GetServices().adverts->BannerHeight();
    // The anchor is a share of the parent's height: with a parent from 0 to 1000, a safe area that
    // starts at 40 and a banner 60 high, it is 100 / 1000 = 0.1.
    const float share = (top - area.y) / area.height;
    // An exact comparison is enough, since unchanged input gives the very same share, and the
    // rectangle is then left alone.
    if (rect.AnchorMin().y == share && rect.AnchorMax().y == share) return;
    rect.SetAnchors({rect.AnchorMin().x, share}, {rect.AnchorMax().x, share});
  }
};

/// How far the rectangle that `layout` gives reaches out of `room` on its four sides together.
float Overflow(const Layout& layout, const Engine::Rect& room) {
  const Engine::Rect rect = layout.In(room);
  // Each side is cut off at zero, so that room to spare on one side cannot make up for reaching
  // out on the other. From -10 to 110 in a room from 0 to 100 counts as 20.
  const Engine::Vec2 out = glm::max(room.Min() - rect.Min(), Engine::Vec2(0)) +
                           glm::max(rect.Max() - room.Max(), Engine::Vec2(0));
  return out.x + out.y;
}

}  // namespace

// The first kept place whose two layouts reach out by different amounts decides for all, so the
// order of the places matters. With 0 for portrait and 30 for landscape the answer is portrait,
// even in a wide window. Equal amounts, such as two layouts that both fit, pass the choice on to
// the next place and in the end to the window's shape.
bool LandscapeLayouts::TakesLandscape(bool wide) const {
  for (const Place& place : places) {
    if (!place.keptInside || !place.rect) continue;
    const Engine::RectTransform* parent = place.rect->ParentRect();
    if (!parent) continue;
    const float portrait = Overflow(place.portrait, parent->GetRect());
    const float landscape = Overflow(place.landscape, parent->GetRect());
    if (portrait != landscape) return landscape < portrait;
  }
  return wide;
}

void LandscapeLayouts::OnFrame() {
  const Engine::Vec2 screen = App().GetScreen().size;
  const bool landscape = TakesLandscape(screen.x > screen.y);
  // Empty before the first frame, which therefore always places everything. A place added after
  // that waits until the shape next changes.
  if (shaped && *shaped == landscape) return;
  shaped = landscape;
  for (const Place& place : places) {
    // What works in landscape alone, such as a banner follower, must stop before the portrait
    // layout is set, or it would move the anchors again. The other way round it starts after the
    // layout, and so corrects what was just placed.
    if (!landscape && place.landscapeOnly) place.landscapeOnly->SetEnabled(false);
    if (place.rect) place.rect->Place(landscape ? place.landscape : place.portrait);
    if (landscape && place.landscapeOnly) place.landscapeOnly->SetEnabled(true);
  }
}

void MakeCanvas(Engine::SceneObject& object, Depth depth) {
  // The cast makes the order of the enumerators the stacking order, from 0 for Input to 8 for
  // Cursor; one put in between shifts all after it.
  Engine::MakeScreenCanvas(object, static_cast<int>(depth)).uprightShare = uprightShare;
}

Engine::SceneObject& AddGroup(Engine::SceneObject& parent, std::string name, const Layout& layout) {
  return Engine::AddRect(parent, std::move(name), layout).Owner();
}

Engine::SceneObject& AddSafeArea(Engine::SceneObject& canvas) {
  return AddGroup(canvas, "SafeArea").Add<SafeAreaContents::SafeArea>().Owner();
}

Engine::Component& PlaceAboveBanner(Engine::SceneObject& object, Engine::Vec2 position,
                                    Engine::Vec2 size) {
  // The rectangle must be there before the follower, which requires one on its owner as soon as it
  // is enabled.
  object.GetOrAdd<Engine::RectTransform>().Place(Layout::At(Anchor::bottom, position, size));
  return object.GetOrAdd<BannerFollower>();
}

Engine::Image& AddPicture(Engine::SceneObject& parent, std::string name, const Layout& layout,
                          Engine::SpriteRef sprite, Engine::Color color) {
  auto& image = Engine::AddImage(parent, std::move(name), layout, std::move(sprite), color);
  // Panels, keys and icons are all made here, and would otherwise take the touches meant for the
  // button or card that holds them.
  image.raycastTarget = false;
  return image;
}

void StopTouches(Engine::SceneObject& panel) {
  // Undoes what AddPicture set. The panel needs a graphic already, which a bare group lacks.
  panel.Require<Engine::Graphic>().raycastTarget = true;
}

Engine::Image& AddIcon(Engine::SceneObject& parent, Engine::SpriteRef sprite, float size,
                       Engine::Vec2 anchor, Engine::Vec2 position) {
  auto& icon = AddPicture(parent, "Icon", Layout::At(anchor, position, Engine::Vec2(size)),
                          std::move(sprite));
  icon.preserveAspect = true;
  return icon;
}

Engine::Image& AddShade(Engine::SceneObject& parent, std::string name) {
  constexpr float widestNotch = 300;
  // The negative inset reaches 300 units past the parent on each side. AddPicture would not do
  // here, as it lets touches through.
  return Engine::AddImage(parent, std::move(name), Layout::Stretched(-widestNotch), nullptr,
                          Faded(Colors::ink, 0.7F));
}

Engine::TextStyle DarkText(float size, Engine::TextAlign align) {
  return {.size = size, .color = Colors::ink, .align = align};
}

Engine::TextStyle LightText(float size, Engine::TextAlign align) {
  return {.size = size, .color = Engine::white, .align = align};
}

Engine::TextStyle OutlinedText(float size) {
  return {.size = size, .color = Engine::white, .outlineWidth = 0.11F, .outlineColor = Colors::ink};
}

Engine::SceneObject& WidgetKit::AddPanel(Engine::SceneObject& parent, std::string name,
                                         const Layout& layout, Engine::Color color,
                                         float cornerRadius) const {
  auto& panel = AddPicture(parent, std::move(name), layout, art.panel, color);
  // Scales the sprite's border to the wanted radius: a border of 40 drawn for a radius of 20 gives
  // 0.5. The sprite must have a border above zero.
  panel.borderScale = cornerRadius / art.panel->border.x;
  return panel.Owner();
}

Engine::SceneObject& WidgetKit::AddPill(Engine::SceneObject& parent, std::string name,
                                        const Layout& layout, Engine::Color color) const {
  return AddPanel(parent, std::move(name), layout, color, layout.sizeDelta.y / 2);
}

Engine::Button& WidgetKit::AddBareButton(Engine::SceneObject& parent, std::string name,
                                         const Layout& layout) const {
  Engine::SceneObject& object = AddGroup(parent, std::move(name), layout);
  // A group draws nothing and so has nothing to hit; this invisible graphic makes the whole layout
  // the touch area.
  object.Add<Engine::Graphic>();
  object.Add<Papermint::Inputs::AnimatedButton>();
  return MakeButton(object, sounds);
}

Engine::SceneObject& WidgetKit::AddKey(Engine::SceneObject& parent, Engine::Color color) const {
  auto& key = AddPicture(parent, "Key", Layout::Stretched(), art.key, color);
  return AddGroup(key.Owner(), "Face", Layout::Stretched({0, keyLip, 0, 0}));
}

Engine::Button& WidgetKit::AddTextButton(Engine::SceneObject& parent, std::string name,
                                         const Layout& layout, Engine::Color color,
                                         std::string caption) const {
  auto& button = AddBareButton(parent, std::move(name), layout);
  // The text is a third of the layout's height, so a button 90 high gets size 30. A stretched
  // layout has no such height to go by.
  Engine::AddLabel(AddKey(button.Owner(), color), "Caption", Layout::Stretched(14),
                   std::move(caption), DarkText(layout.sizeDelta.y / 3));
  return button;
}

Engine::SceneObject& WidgetKit::AddCard(Engine::SceneObject& parent, Engine::Vec2 size,
                                        std::string title) const {
  // A little low, so that the tallest card clears the counters.
  Engine::SceneObject& card = AddGroup(parent, "Contents", Layout::Centered(size, {0, -20}));
  // The pictures below let touches pass, so without this a tap on the card would reach the
  // pop-up's background.
  card.Add<Engine::Graphic>();
  AddPicture(card, "Shadow", Layout::Stretched({-16, -24, -16, -8}), art.shadow,
             Faded(Colors::ink, 0.5F));
  // Each layer lies inside the last, and the radius shrinks with the inset, 34 - 4 = 30, to keep
  // the rim even. The sheet stops 8 units short of the side at the bottom, which shows as
  // thickness.
  AddPanel(card, "Edge", Layout::Stretched(), Colors::ink, 34);
  AddPanel(card, "Side", Layout::Stretched(4), Colors::wood, 30);
  AddPanel(card, "Sheet", Layout::Stretched({4, 12, 4, 4}), Colors::cream, 30);

  auto& ribbon = AddGroup(card, "Ribbon", Layout::At(Anchor::top, {0, -6}, {310, 76}));
  // The ribbon stands 32 units above the card (76 / 2 - 6), where the card's own graphic takes no
  // touches.
  ribbon.Add<Engine::Graphic>();
  Engine::AddLabel(AddKey(ribbon, Colors::deepMint), "Title", Layout::Stretched(12),
                   std::move(title), LightText(33));
  return card;
}

Engine::SceneObject& WidgetKit::AddRow(Engine::SceneObject& parent, std::string name,
                                       const Layout& layout) const {
  Engine::SceneObject& row = AddPanel(parent, std::move(name), layout, Colors::sand, 22);
  AddPanel(row, "Face", Layout::Stretched(2), Engine::white, 20);
  return row;
}

void WidgetKit::AddEmblem(Engine::SceneObject& card, Engine::SpriteRef sprite, float depth) const {
  auto& rays = AddPicture(card, "Rays", Layout::At(Anchor::top, {0, -depth}, {204, 204}), art.rays,
                          Colors::gold);
  AddIcon(rays.Owner(), std::move(sprite), 140);
}

Engine::SceneObject& WidgetKit::FramePopUp(Engine::SceneObject& popUp, Engine::Vec2 size,
                                           std::string title) const {
  popUp.GetOrAdd<Engine::RectTransform>().Place(Layout::Stretched());
  // Made without AddBareButton, so that the shade does not move under a tap. No click handler is
  // attached here. The card is added afterwards and so lies in front.
  MakeButton(AddShade(popUp, "Background").Owner(), sounds);
  return AddCard(popUp, size, std::move(title));
}

void WidgetKit::AddCloseMark(Engine::SceneObject& card) const {
  // Its centre is 38 below the card and its height 56, which leaves a gap of 10.
  auto& mark =
      AddPill(card, "CloseMark", Layout::At(Anchor::bottom, {0, -38}, {168, 56}), Colors::cream);
  AddIcon(mark, art.close, 36, Anchor::left, {42, 0});
  Engine::AddLabel(mark, "Caption", Layout::Stretched({56, 0, 24, 0}), "Close", DarkText(24));
}

}  // namespace Korvalo::Content::Screens
