#pragma once

#include <string>
#include <vector>

#include "engine/data/data_asset.h"
#include "engine/scene/template.h"
#include "framework/core/type_references/class_type_reference.h"

namespace Korvalo::Systems::Levels {

class ILevel {
 public:
  /// The exact class of the controller that loads this level; none when it names no known class.
  virtual const Utility::TypeReferences::ClassType* LevelControllerType() const = 0;
  virtual const std::string& ID() const = 0;
  virtual void SetID(std::string value) = 0;

 protected:
  ~ILevel() = default;
};

namespace Data {

/// Make it within the run that uses it: its class reference points into that run's registry.
class BaseLevel : public Engine::DataAsset, public ILevel {
 public:
  const Utility::TypeReferences::ClassType* LevelControllerType() const override {
    return levelControllerType.Type();
  }
  const std::string& ID() const override { return id; }
  void SetID(std::string value) override { id = std::move(value); }

  void Read(const Engine::DataReader& reader) override;

  /// DefaultLevelController unless set.
  Utility::TypeReferences::ClassTypeReference levelControllerType;
  std::string id;

 protected:
  BaseLevel();
};

class LevelData final : public BaseLevel {
 public:
  /// The level's content, with a CustomLevelController at its root. Optional.
  Engine::TemplateRef LevelController;
};

/// Must name BonusLevelController.
class BonusLevelData final : public BaseLevel {};

/// A level's position is its number. Numbers start at 1 and wrap to 1, so it takes two levels.
struct AllLevels final : Engine::Asset {
  std::vector<Engine::AssetRef<const BaseLevel>> Levels;
};

}  // namespace Data
}  // namespace Korvalo::Systems::Levels
