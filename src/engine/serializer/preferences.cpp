/*
 * Loads the preferences into memory on first use and writes the whole map back as JSON on Flush,
 * which loads them first if nothing has yet.
 */
#include "engine/serializer/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/json.h"

namespace Korvalo::Engine {

// The parameter has been moved from by now, so the file takes its reference from the member, which
// must stay declared before it.
Preferences::Preferences(std::shared_ptr<Storage> storage)
    : storage(std::move(storage)), file(*this->storage, fileName) {}

void Preferences::Flush() { file.Replace(nlohmann::json(Texts()).dump(1) + "\n"); }

Preferences::TextMap& Preferences::Texts() {
  if (texts) return *texts;
  // If decoding fails, this empty map remains, since the assignment below happens only after a
  // complete parse.
  texts.emplace();
  try {
    file.Read([this](std::string_view bytes) { texts = ParseJson(bytes).get<TextMap>(); });
  } catch (const AccessError&) {
    // Not damage: empty preferences would soon be flushed over the file.
    texts.reset();
    throw;
  } catch (const std::exception& error) {
    Log::Warning("Reading error: prefs.json: {}", error.what());
  }
  return *texts;
}

}  // namespace Korvalo::Engine
