/*
 * Loads the pictures that the screens draw, each from an SVG file below art/. Art::Load gathers
 * the single pictures by short names, and LoadEmoji builds the table that pairs faces with the
 * feedback's emoji types. Both load through the asset library that the caller passes in.
 */
#include "content/screens/art.h"

namespace Korvalo::Content::Screens {
namespace {

using Systems::Feedbacks::EmojiSpriteData;
using Systems::Feedbacks::EmojiType;

// Each entry pairs a picture with an EmojiType, and the two names often differ: "beaming" goes
// with SlitEye and "squinting" with SlitEye2. A new type needs an entry of its own, as nothing
// here fills a gap.
Engine::AssetRef<const EmojiSpriteData> LoadEmoji(Engine::AssetLibrary& assets) {
  const auto face = [&](const std::string& name) {
    return assets.LoadSprite("art/emoji/" + name + ".svg");
  };
  auto table = std::make_shared<EmojiSpriteData>();
  table->emojiDetails = {
      {face("shy"), EmojiType::Shy},
      {face("tongue_out"), EmojiType::LipOutFace},
      {face("heart_eyes"), EmojiType::HeartEyes},
      {face("sunglasses"), EmojiType::GlassFace},
      {face("wide_eyed_laugh"), EmojiType::SphereEyeLaugh},
      {face("beaming"), EmojiType::SlitEye},
      {face("tears_of_joy"), EmojiType::CrySmiling},
      {face("grinning"), EmojiType::ElipticalEye},
      {face("squinting"), EmojiType::SlitEye2},
      {face("sweating"), EmojiType::SweatingFace},
      {face("sobbing"), EmojiType::LoudCrying},
      {face("winking"), EmojiType::OneEyeSlit},
      {face("kissing"), EmojiType::Muck},
      {face("rolling"), EmojiType::RollCrySmiling},
      {face("smiling"), EmojiType::SimpleSmile},
      {face("sad"), EmojiType::Sad},
  };
  return table;
}

}  // namespace

Art Art::Load(Engine::AssetLibrary& assets) {
  // Completes a short name to a path, so "icons/close" becomes "art/icons/close.svg".
  const auto sprite = [&](const std::string& name) {
    return assets.LoadSprite("art/" + name + ".svg");
  };
  // Designated initialisers must follow the order in which the struct declares its fields, so a
  // new picture goes in at the same place in both. A field left out here would still compile and
  // just hold its default value.
  return {
      .panel = sprite("shapes/panel"),
      .key = sprite("shapes/key"),
      .disc = sprite("shapes/disc"),
      .ring = sprite("shapes/ring"),
      .shadow = sprite("shapes/shadow"),
      .rays = sprite("shapes/rays"),
      .logo = sprite("logo"),
      .hand = sprite("hand"),
      .swipe = sprite("icons/swipe"),
      .coin = sprite("coin"),
      .video = sprite("video"),
      .lock = sprite("lock"),
      .close = sprite("icons/close"),
      .trophy = sprite("icons/trophy"),
      .settings = sprite("icons/settings"),
      .upgrades = sprite("icons/upgrades"),
      .speed = sprite("icons/speed"),
      .income = sprite("icons/income"),
      .offline = sprite("icons/offline"),
      .paper = sprite("icons/paper"),
      .leaf = sprite("icons/leaf"),
      .stamp = sprite("icons/stamp"),
      .oil = sprite("icons/oil"),
      .vibration = sprite("icons/vibration"),
      .sound = sprite("icons/sound"),
      .music = sprite("icons/music"),
      .privacy = sprite("icons/privacy"),
      .emoji = LoadEmoji(assets),
  };
}

}  // namespace Korvalo::Content::Screens
