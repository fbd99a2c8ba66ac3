#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/typesetter.h"

namespace Korvalo::Platform {

/// A text as it was set.
struct KeptText {
  std::vector<PlacedGlyph> glyphs;  // Those that have ink.
  /// Left to whoever draws the glyphs, for where it has put their fields in an atlas, as of that
  /// atlas's `placedIn`. Emptied whenever the text is set anew.
  std::vector<glm::vec<4, std::uint16_t>> places;
  std::uint64_t placedIn = 0;
};

/// Sets texts as a Typesetter does, but keeps each as it was set, so that a text that is drawn
/// again unchanged in the same rectangle is not set again. Once warm, it does not allocate.
class KeptTexts {
 public:
  explicit KeptTexts(Font& font) : typesetter(font) {}

  /// Valid until the next call of Forget.
  KeptText& Set(std::string_view text, const Engine::TextStyle& style, const Engine::Rect& rect);
  /// Once a frame: forgets the texts that were not set since the last time, if any text was new.
  void Forget();

 private:
  /// The bits of what sets a text where, apart from the text itself.
  using Layout = std::array<std::uint32_t, 8>;
  struct Key {
    std::string text;
    Layout layout{};
  };
  struct KeyView {
    std::string_view text;
    Layout layout{};
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const;
    std::size_t operator()(const Key& key) const { return (*this)(KeyView{key.text, key.layout}); }
  };
  struct Equal {
    using is_transparent = void;
    static KeyView View(const Key& key) { return {key.text, key.layout}; }
    static KeyView View(const KeyView& key) { return key; }
    bool operator()(const auto& a, const auto& b) const {
      return View(a).text == View(b).text && View(a).layout == View(b).layout;
    }
  };
  struct Kept {
    KeptText text;
    std::uint64_t frame = 0;  // The last in which it was set.
  };
  using Map = std::unordered_map<Key, Kept, Hash, Equal>;

  /// Sets the text if it is not kept.
  Map::value_type& Find(const KeyView& key, const Engine::TextStyle& style,
                        const Engine::Rect& rect);

  Typesetter typesetter;
  Map texts;
  std::vector<Map::node_type> spare;  // Forgotten, with their buffers, to hold new texts.
  /// What was set in the last frame, in its order, which the texts of a frame tend to keep.
  std::vector<Map::value_type*> order;
  std::size_t next = 0;  // In the order.
  std::uint64_t frame = 1;
  bool hasNew = false;
};

}  // namespace Korvalo::Platform
