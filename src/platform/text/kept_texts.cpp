#include "platform/text/kept_texts.h"

#include <bit>
#include <functional>
#include <iterator>
#include <utility>

namespace Korvalo::Platform {

std::span<const PlacedGlyph> KeptTexts::Set(std::string_view text, const Engine::TextStyle& style,
                                            const Engine::Rect& rect) {
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  const KeyView key{text,
                    {bits(style.size), bits(style.characterSpacing), bits(rect.x), bits(rect.y),
                     bits(rect.width), bits(rect.height), static_cast<std::uint32_t>(style.wrap),
                     static_cast<std::uint32_t>(style.align)}};
  auto kept = texts.find(key);
  if (kept == texts.end()) {
    hasNew = true;
    Map::node_type node;
    if (spare.empty()) {
      Map made;
      node = made.extract(made.try_emplace(Key{}).first);
    } else {
      node = std::move(spare.back());
      spare.pop_back();
    }
    node.key().text.assign(text);
    node.key().layout = key.layout;
    const auto glyphs = typesetter.Set(text, style, rect);
    node.mapped().glyphs.assign(glyphs.begin(), glyphs.end());
    kept = texts.insert(std::move(node)).position;
  }
  kept->second.frame = frame;
  return kept->second.glyphs;
}

void KeptTexts::Forget() {
  if (std::exchange(hasNew, false)) {
    for (auto each = texts.begin(); each != texts.end();) {
      const auto next = std::next(each);
      if (each->second.frame != frame) spare.push_back(texts.extract(each));
      each = next;
    }
  }
  ++frame;
}

std::size_t KeptTexts::Hash::operator()(const KeyView& key) const {
  std::size_t hash = std::hash<std::string_view>{}(key.text);
  for (const std::uint32_t word : key.layout) hash = hash * 31 + word;
  return hash;
}

}  // namespace Korvalo::Platform
