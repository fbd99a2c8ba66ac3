#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/palette.h"
#include "content/screens/art.h"
#include "content/sound/sounds.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_tree.h"

/// Screens are laid out in units of which at least 540 by 960 fit on the display. A landscape
/// display shows them at no less than 80 % of the scale that it would held upright, which leaves
/// them at least 675 units of height and 960 of width.
namespace Korvalo::Content::Screens {

using Engine::Layout;
namespace Anchor = Engine::Anchor;

/// The screen canvases, back to front. Adverts come over all of them.
enum class Depth {
  Input,
  Hud,
  StateWindow,
  PopUps,
  Counters,
  Toast,
  LoadingWindow,
  LoadingScreen,
  Cursor
};

void MakeCanvas(Engine::SceneObject& object, Depth depth);
/// An object that draws nothing, to place others in.
Engine::SceneObject& AddGroup(Engine::SceneObject& parent, std::string name,
                              const Layout& layout = Layout::Stretched());
Engine::SceneObject& AddSafeArea(Engine::SceneObject& canvas);
/// Places the rectangle of `object` with its centre at `position` from the middle of the advert
/// banner's top edge, and keeps it there whatever height the advert service gives its banner.
/// Returns what keeps it there, which lets it go while it is disabled.
Engine::Component& PlaceAboveBanner(Engine::SceneObject& object, Engine::Vec2 position,
                                    Engine::Vec2 size);

/// Places rectangles one way in a window taller than it is wide and another in a wider one, and
/// again whenever the window turns. A place that is kept inside its parent's rectangle overrules
/// the window's shape wherever only one of its layouts keeps it inside, or neither does: then all
/// take the layouts of the one that fits, or that reaches out the least. That is checked again
/// whenever the window's size changes.
class LandscapeLayouts final : public Engine::Component {
 public:
  struct Place {
    Engine::Handle<Engine::RectTransform> rect;
    Layout portrait, landscape;
    Engine::Handle<Engine::Component> landscapeOnly;  // Enabled in landscape alone; may be none.
    bool keptInside = false;
  };
  std::vector<Place> places;

 private:
  void OnFrame() override;
  bool TakesLandscape(bool wide) const;

  std::optional<bool> shaped;
};

/// Touches pass through it.
Engine::Image& AddPicture(Engine::SceneObject& parent, std::string name, const Layout& layout,
                          Engine::SpriteRef sprite, Engine::Color color = Engine::white);
/// A square picture whose centre is at `position` from one point of the parent.
Engine::Image& AddIcon(Engine::SceneObject& parent, Engine::SpriteRef sprite, float size,
                       Engine::Vec2 anchor = Anchor::center, Engine::Vec2 position = {});
/// Lets no touch that lands on it through to what lies behind, the tags in the world among them,
/// for a panel that shows something, over which a tap would otherwise buy what the player cannot
/// see.
void StopTouches(Engine::SceneObject& panel);
/// Darkens all behind it, beyond the safe area too, and takes its touches.
Engine::Image& AddShade(Engine::SceneObject& parent, std::string name);

/// For light and middle tones.
Engine::TextStyle DarkText(float size, Engine::TextAlign align = Engine::TextAlign::Center);
/// For ink, slate and the deep tones.
Engine::TextStyle LightText(float size, Engine::TextAlign align = Engine::TextAlign::Center);
/// Can be read on anything.
Engine::TextStyle OutlinedText(float size);

/// The parts of which all screens are made. Only buttons, cards and shades take touches.
struct WidgetKit {
  /// A template that keeps its own copy of the kit.
  template <class T, class Builder>
  Engine::TemplateRef TemplateOf(std::string name, Builder build) const {
    return Engine::Template::Of<T>(std::move(name),
                                   [kit = *this, build](T& root) { build(root, kit); });
  }

  Engine::SceneObject& AddPanel(Engine::SceneObject& parent, std::string name, const Layout& layout,
                                Engine::Color color, float cornerRadius) const;
  /// A panel with round ends; the layout must have a fixed height.
  Engine::SceneObject& AddPill(Engine::SceneObject& parent, std::string name, const Layout& layout,
                               Engine::Color color) const;

  /// A button without a look of its own. It clicks, and gives way under the finger.
  Engine::Button& AddBareButton(Engine::SceneObject& parent, std::string name,
                                const Layout& layout) const;
  /// A raised key in the whole of `parent`. Returns its face, on which captions are centred.
  Engine::SceneObject& AddKey(Engine::SceneObject& parent, Engine::Color color) const;
  /// A key with a caption. The colour must be light enough for ink.
  Engine::Button& AddTextButton(Engine::SceneObject& parent, std::string name, const Layout& layout,
                                Engine::Color color, std::string caption) const;

  /// A cream sheet in the middle of `parent`, with its title on a ribbon across the top edge.
  Engine::SceneObject& AddCard(Engine::SceneObject& parent, Engine::Vec2 size,
                               std::string title) const;
  /// One entry of a list on a card.
  Engine::SceneObject& AddRow(Engine::SceneObject& parent, std::string name,
                              const Layout& layout) const;
  /// A picture in a burst of light, `depth` below the top of a card.
  void AddEmblem(Engine::SceneObject& card, Engine::SpriteRef sprite, float depth) const;
  /// Gives a pop-up its background and returns its card.
  Engine::SceneObject& FramePopUp(Engine::SceneObject& popUp, Engine::Vec2 size,
                                  std::string title) const;
  /// "Close", below a pop-up's card. A tap on it falls through to the background, which closes.
  void AddCloseMark(Engine::SceneObject& card) const;

  Art art;
  Sounds sounds;
};

/// Has a click call a method of `target`.
template <auto Method, class Target>
void OnClick(Engine::Button& button, Target& target) {
  button.onClick.template Add<Method>(target);
}

}  // namespace Korvalo::Content::Screens
