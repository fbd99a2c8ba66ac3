/*
 * Registers two greeting loggers, then creates and runs the chosen one on the first frame.
 */
#include "framework/core/type_references/example.h"

#include "engine/core/log.h"

namespace Korvalo::Utility::TypeReferences::Example {

void DefaultGreetingLogger::LogGreeting() const { Engine::Log::Info("Hello, World!"); }

void AnotherGreetingLogger::LogGreeting() const { Engine::Log::Info("Greetings!"); }

ExampleBehaviour::ExampleBehaviour()
    : greetingLoggerType(&ClassType::Register<DefaultGreetingLogger, IGreetingLogger>()) {
  // Not the default, but it must be registered for a name in data to find it.
  ClassType::Register<AnotherGreetingLogger, IGreetingLogger>();
}

void ExampleBehaviour::OnFirstFrame() {
  const ClassType* type = greetingLoggerType.Type();
  if (!type) {
    Engine::Log::Warning("No greeting logger was specified.");
    return;
  }
  const std::unique_ptr<Engine::Object> logger = type->create();
  // The cast is to a reference, so a class without IGreetingLogger ends in std::bad_cast, not in a
  // null pointer.
  dynamic_cast<const IGreetingLogger&>(*logger).LogGreeting();
}

}  // namespace Korvalo::Utility::TypeReferences::Example
