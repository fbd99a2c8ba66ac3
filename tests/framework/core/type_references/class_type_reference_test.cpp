/*
 * Checks how a stored class name becomes a class reference, what remains of it when the class is
 * gone, and which registered types can be assigned. Texts go through the JSON reader, because
 * loading treats an unknown name differently from the constructor.
 */
#include "engine/data/asset_library.h"
#include "framework/core/type_references/class_type_constraints.h"
#include "framework/core/type_references/example.h"
#include "support/engine_test.h"

namespace Korvalo::Utility::TypeReferences::Example {
namespace {

using ::testing::ElementsAre;

class ClassTypeReferenceTest : public Testing::EngineTest {
 protected:
  // Puts the text between quotes to form a JSON string, so it must not contain anything that needs
  // escaping.
  ClassTypeReference Loaded(std::string_view text) {
    return Engine::DataReader(App().Assets(), "test.json", fmt::format("\"{}\"", text))
        .As<ClassTypeReference>();
  }
};

TEST_F(ClassTypeReferenceTest, TheStoredTextChoosesTheClass) {
  // This one keeps its default logger. The next two are changed after creation, which is early
  // enough because the greeting comes once frames run.
  New<ExampleBehaviour>();
  New<ExampleBehaviour>().greetingLoggerType =
      Loaded("Korvalo.Utility.TypeReferences.Example.AnotherGreetingLogger, Korvalo");
  New<ExampleBehaviour>().greetingLoggerType = Loaded("");
  RunFrames();
  EXPECT_THAT(TakeInfos(), ElementsAre("Hello, World!", "Greetings!"));
  EXPECT_THAT(TakeProblems(), ElementsAre("No greeting logger was specified."));
}

TEST_F(ClassTypeReferenceTest, ARemovedClassWarnsOnLoadAndKeepsItsText) {
  const ClassTypeReference reference = Loaded("Gone, Korvalo");
  EXPECT_EQ(reference.ToString(), "(None)");
  EXPECT_EQ(static_cast<const std::string&>(reference), "Gone, Korvalo");
  // Built directly, an unknown name is dropped without a warning; the one message below comes from
  // loading.
  EXPECT_EQ(static_cast<const std::string&>(ClassTypeReference("Gone, Korvalo")), "");
  EXPECT_THAT(TakeProblems(),
              ElementsAre("'Gone, Korvalo' was referenced but class type was not found."));
}

TEST_F(ClassTypeReferenceTest, OnlyClassesCanBeAssignedAndConstraintsTellThemApart) {
  const ClassType& logger = ClassType::Register<DefaultGreetingLogger, IGreetingLogger>();
  const ClassType& contract = ClassType::Register<IGreetingLogger>(ClassType::Kind::Interface);
  ClassTypeReference reference(&logger);
  // A refused type has to leave the earlier one in place.
  EXPECT_THAT([&] { reference.SetType(&contract); },
              ::testing::ThrowsMessage<std::invalid_argument>(
                  "'Korvalo.Utility.TypeReferences.Example.IGreetingLogger' is not a class type."));
  EXPECT_EQ(reference.Type(), &logger);

  EXPECT_TRUE(ClassImplementsAttribute(contract.id).IsConstraintSatisfied(logger));
  // A class does not count as extending itself.
  EXPECT_FALSE(ClassExtendsAttribute(logger.id).IsConstraintSatisfied(logger));
}

}  // namespace
}  // namespace Korvalo::Utility::TypeReferences::Example
