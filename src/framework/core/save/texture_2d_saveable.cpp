/*
 * Turns a picture into the text that is saved for it and back, through the application's picture
 * codec.
 */
#include "framework/core/save/texture_2d_saveable.h"

#include "engine/application/application.h"
#include "engine/services/picture_codec.h"

namespace Korvalo::Systems::Save {
namespace {

// Required stands between a missing codec and its use, so the callers take the reference without a
// check of their own.
const Engine::PictureCodec& Codec() {
  return Engine::Required(Engine::Application::Current().GetServices().pictureCodec);
}

}  // namespace

Engine::SpriteRef Texture2DSaveable::GetSprite() const {
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->picture = texture;
  sprite->size = Engine::Required(texture).size;
  return sprite;
}

std::string Texture2DSaveable::GetByteArray() const {
  return Codec().EncodeJpeg(Engine::Required(texture));
}

void Texture2DSaveable::SetWritable(std::string_view byteArray) {
  // The 1 by 1 picture is set before decoding, so that when Decode throws a std::runtime_error,
  // GetSprite and GetByteArray still find a texture.
  texture = std::make_shared<Engine::Picture>(Engine::IVec2(1));
  try {
    texture = Codec().Decode(byteArray);
  } catch (const std::runtime_error& failure) {
    Engine::Log::Warning("Reading error: {}", failure.what());
  }
}

}  // namespace Korvalo::Systems::Save
