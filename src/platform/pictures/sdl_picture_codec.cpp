/*
 * Converts pictures to JPEG or PNG bytes and back through SDL_image. Both encoders share Encode,
 * which wraps the pixels in a surface and lets SDL_image write into a growing string. Decode
 * recognises the format from the bytes and leaves the copying of pixels to ToPicture. Failures
 * surface as std::runtime_error.
 */
#include "platform/pictures/sdl_picture_codec.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/pictures/surface.h"

namespace Korvalo::Platform {
namespace {

constexpr int jpegQuality = 75;

/// SDL's own memory streams cannot grow.
SDL_RWops StreamOnto(std::string& bytes) {
  // Only writing and seeking are filled in; reading and closing stay null, so the savers are told
  // not to close the stream.
  SDL_RWops stream{};
  // The stream points at the caller's string, which has to outlive it and stay in place.
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* items, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(items), size * count);
    return count;
  };
  // Bytes can only be appended, so a seek moves nothing and reports the length so far, which is
  // the position that a writer asks for.
  stream.seek = [](SDL_RWops* self, Sint64, int) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  return stream;
}

template <class Save>
std::string Encode(const Engine::Picture& picture, Save save) {
  if (picture.pixels.empty()) throw std::runtime_error("An empty picture cannot be encoded.");
  std::string bytes;
  SDL_RWops stream = StreamOnto(bytes);
  const Surface surface = SurfaceOver(picture);
  // The save is skipped when there is no surface; either failure leaves its reason in
  // SDL_GetError.
  if (!surface || save(surface.get(), &stream) != 0) {
    throw std::runtime_error(fmt::format("A picture cannot be encoded: {}", SDL_GetError()));
  }
  return bytes;
}

}  // namespace

std::string SdlPictureCodec::EncodeJpeg(const Engine::Picture& picture) const {
  return Encode(picture, [](SDL_Surface* surface, SDL_RWops* stream) {
    return IMG_SaveJPG_RW(surface, stream, 0, jpegQuality);
  });
}

std::string SdlPictureCodec::EncodePng(const Engine::Picture& picture) const {
  return Encode(picture, [](SDL_Surface* surface, SDL_RWops* stream) {
    return IMG_SavePNG_RW(surface, stream, 0);
  });
}

Engine::AssetRef<Engine::Picture> SdlPictureCodec::Decode(std::string_view bytes) const {
  const Stream stream = StreamOver(bytes);
  // The format checks put the stream back where it was, so the same stream can then be loaded from
  // its start.
  const bool isPng = stream && IMG_isPNG(stream.get());
  if (!isPng && !(stream && IMG_isJPG(stream.get()))) {
    throw std::runtime_error("A picture is neither JPEG nor PNG.");
  }
  // A failed load gives a null surface, which ToPicture turns into an exception.
  return ToPicture(Surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())),
                   "A picture cannot be decoded");
}

}  // namespace Korvalo::Platform
