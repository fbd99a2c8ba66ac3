/*
 * Sends a small gradient through the encoders and back through Decode, exactly for PNG and within
 * a tolerance for JPEG, then feeds Decode bytes that it must refuse.
 */
#include "platform/pictures/sdl_picture_codec.h"

#include <gmock/gmock.h>

namespace Korvalo::Platform {
namespace {

using Engine::Picture;

/// Red grows to the right and green downwards. Its rows of three bytes a pixel need padding.
std::unique_ptr<Picture> Gradient() {
  // A row of 33 pixels at three bytes takes 99 bytes, one short of a multiple of four.
  auto picture = std::make_unique<Picture>(Engine::IVec2(33, 20));
  for (int i = 0; i < 33 * 20; ++i) {
    // The highest values are 32 * 4 = 128 and 19 * 4 = 76, so nothing overflows a byte.
    picture->pixels[4 * i] = static_cast<std::uint8_t>(i % 33 * 4);
    picture->pixels[4 * i + 1] = static_cast<std::uint8_t>(i / 33 * 4);
  }
  return picture;
}

// Pointwise hands over pairs. Bytes are widened to int before subtraction, so the difference may
// be negative.
MATCHER_P(IsWithin, tolerance, "") {
  return std::abs(std::get<0>(arg) - std::get<1>(arg)) <= tolerance;
}

TEST(SdlPictureCodecTest, PngKeepsAPictureExactlyAndJpegNearly) {
  const SdlPictureCodec codec;
  const auto picture = Gradient();
  const std::string jpeg = codec.EncodeJpeg(*picture);
  EXPECT_THAT(jpeg, testing::StartsWith("\xff\xd8"));
  EXPECT_EQ(codec.Decode(jpeg)->size, picture->size);
  EXPECT_THAT(codec.Decode(jpeg)->pixels, testing::Pointwise(IsWithin(12), picture->pixels));

  // Set after the JPEG checks, since JPEG has no alpha to keep.
  picture->pixels[3] = 0x40;
  EXPECT_EQ(codec.Decode(codec.EncodePng(*picture))->pixels, picture->pixels);
}

TEST(SdlPictureCodecTest, ThrowsForWhatIsNoPicture) {
  const SdlPictureCodec codec;
  // Nothing at all, a picture format that this codec must refuse, and both encodings cut short.
  for (const std::string& bytes :
       {std::string(), std::string("<svg width='1' height='1'/>"),
        codec.EncodePng(*Gradient()).substr(0, 60), codec.EncodeJpeg(*Gradient()).substr(0, 30)}) {
    EXPECT_THROW(codec.Decode(bytes), std::runtime_error) << bytes.size();
  }
  EXPECT_THROW(codec.EncodeJpeg(Picture(Engine::IVec2(0))), std::runtime_error);
}

}  // namespace
}  // namespace Korvalo::Platform
