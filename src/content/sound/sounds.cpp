/*
 * Turns score files into finished clips while loading, and gathers them in one struct of shared,
 * read-only assets. Effects and music go through the same synthesis and differ in the settings
 * around the clip.
 */
#include "content/sound/sounds.h"

#include "content/sound/synthesiser.h"

namespace Korvalo::Content {
namespace {

using namespace Systems::Audio;

// The name also picks the file: "click" reads sound/click.json.
Engine::AssetRef<const Sound> LoadSound(Engine::AssetLibrary& assets, const std::string& name,
                                        SoundType type) {
  auto sound = std::make_shared<Sound>();
  sound->type = type;
  sound->name = name;
  sound->clip = Synthesise(*assets.Load<Score>("sound/" + name + ".json"));
  return sound;
}

Engine::AssetRef<const Music> LoadMusic(Engine::AssetLibrary& assets) {
  const auto score = assets.Load<Score>("sound/music.json");
  auto music = std::make_shared<Music>();
  music->type = MusicType::None;  // The only kind that the music switch resumes.
  music->name = "music";
  music->clip = Synthesise(*score);
  // Taken from the score because synthesis has already folded the ending over the start when this
  // is set; the clip and its playing must agree.
  music->loop = score->loops;
  music->volume = 0.4F;
  return music;
}

}  // namespace

Sounds Sounds::Load(Engine::AssetLibrary& assets) {
  return {.click = LoadSound(assets, "click", SoundType::ButtonClick),
          .switchOn = LoadSound(assets, "switch_on", SoundType::ToggleButtonEnabled),
          .switchOff = LoadSound(assets, "switch_off", SoundType::ToggleButtonDisabled),
          .cash = LoadSound(assets, "cash", SoundType::CurrencyUpdate),
          .unlock = LoadSound(assets, "unlock", SoundType::None),
          .music = LoadMusic(assets)};
}

}  // namespace Korvalo::Content
