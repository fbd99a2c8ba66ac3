/*
 * Caches texts that are already set, under their characters and the bits of their layout. Set
 * first guesses that a text comes at the same place in the frame as last time, and searches the
 * map only when the guess fails. Forget closes the frame: it rewinds the order, moves texts not
 * set in this frame to the spare nodes and advances the frame number.
 */
#include "platform/text/kept_texts.h"

#include <bit>
#include <functional>
#include <iterator>
#include <utility>

namespace Korvalo::Platform {

KeptText& KeptTexts::Set(std::string_view text, const Engine::TextStyle& style,
                         const Engine::Rect& rect) {
  // Comparing bits keeps equality and hash in agreement; 0 and -0 merely count as different
  // layouts.
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  const KeyView key{text,
                    {bits(style.size), bits(style.characterSpacing), bits(rect.x), bits(rect.y),
                     bits(rect.width), bits(rect.height), static_cast<std::uint32_t>(style.wrap),
                     static_cast<std::uint32_t>(style.align)}};
  Map::value_type* kept = next < order.size() ? order[next] : nullptr;
  if (!kept || !Equal{}(kept->first, key)) {
    kept = &Find(key, style, rect);
    if (next < order.size()) {
      // After a frame of A, B, C, a frame of A, X, C searches only for X. The stored pointers stay
      // good when the map grows, since its elements do not move.
      order[next] = kept;
    } else {
      order.push_back(kept);
    }
  }
  ++next;
  kept->second.frame = frame;
  return kept->second.text;
}

void KeptTexts::Forget() {
  // All that is left of the order was set in this frame, and so stays.
  order.resize(next);
  next = 0;
  // Without a new text the map has not grown, so the sweep is skipped and unused texts stay for
  // now.
  if (std::exchange(hasNew, false)) {
    for (auto each = texts.begin(); each != texts.end();) {
      // Taken before the extraction, which invalidates `each`.
      const auto following = std::next(each);
      if (each->second.frame != frame) spare.push_back(texts.extract(each));
      each = following;
    }
  }
  ++frame;
}

KeptTexts::Map::value_type& KeptTexts::Find(const KeyView& key, const Engine::TextStyle& style,
                                            const Engine::Rect& rect) {
  auto kept = texts.find(key);
  if (kept == texts.end()) {
    hasNew = true;
    Map::node_type node;
    if (spare.empty()) {
      // A node cannot be made on its own, so it is taken out of a temporary map.
      Map made;
      node = made.extract(made.try_emplace(Key{}).first);
    } else {
      node = std::move(spare.back());
      spare.pop_back();
    }
    // The key has to be complete before the node is inserted, as its hash decides the place.
    // Assigning reuses the buffers of a spare node.
    node.key().text.assign(key.text);
    node.key().layout = key.layout;
    const auto glyphs = typesetter.Set(key.text, style, rect);
    // Copied, because the typesetter reuses its own buffer for the next text.
    node.mapped().text.glyphs.assign(glyphs.begin(), glyphs.end());
    node.mapped().text.places.clear();
    kept = texts.insert(std::move(node)).position;
  }
  return *kept;
}

std::size_t KeptTexts::Hash::operator()(const KeyView& key) const {
  std::size_t hash = std::hash<std::string_view>{}(key.text);
  for (const std::uint32_t word : key.layout) hash = hash * 31 + word;
  return hash;
}

}  // namespace Korvalo::Platform
