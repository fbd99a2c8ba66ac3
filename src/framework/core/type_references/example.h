/*
 * Shows a component whose data picks, by name, which implementation of an interface it creates and
 * calls.
 */
#pragma once

#include "engine/scene/component.h"
#include "framework/core/type_references/class_type_reference.h"

/// A demonstration of choosing a class in data.
namespace Korvalo::Utility::TypeReferences::Example {

class IGreetingLogger {
 public:
  virtual ~IGreetingLogger() = default;

  virtual void LogGreeting() const = 0;
};

// Deriving from Engine::Object is what makes Register fill in `create`; the interface alone would
// leave it empty.
class DefaultGreetingLogger final : public Engine::Object, public IGreetingLogger {
 public:
  void LogGreeting() const override;
};

class AnotherGreetingLogger final : public Engine::Object, public IGreetingLogger {
 public:
  void LogGreeting() const override;
};

class ExampleBehaviour final : public Engine::Component {
 public:
  // Registers both loggers, so their names can be looked up once an ExampleBehaviour has been
  // constructed.
  ExampleBehaviour();

  /// Must implement IGreetingLogger.
  ClassTypeReference greetingLoggerType;

 private:
  void OnFirstFrame() override;
};

}  // namespace Korvalo::Utility::TypeReferences::Example
