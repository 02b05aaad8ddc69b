/*
 * Checks what the validators report and two of the questions they ask about renderers. An error
 * joins a message, a category and, if it has one, a reference that prints where the problem lies;
 * Prefix() builds a new error around the message and keeps the rest. Sequences of errors are lazy,
 * so prefixing or validating does its work when the result is traversed, and again on the next
 * traversal. Entries carry a value with its declared type and compare by their fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Validation/Runtime/Error.hpp"
#include "External/Services/Validation/Runtime/FieldBelowRef.hpp"
#include "External/Services/Validation/Runtime/ICustomValidationObjectProvider.hpp"
#include "External/Services/Validation/Runtime/ObjectErrorRef.hpp"
#include "External/Services/Validation/Runtime/SceneErrorRef.hpp"
#include "External/Services/Validation/Runtime/SceneObjectErrorRef.hpp"
#include "External/Services/Validation/Runtime/TemplateErrorRef.hpp"
#include "External/Services/Validation/Runtime/TestCustomValidation.hpp"
#include "External/Services/Validation/Runtime/TestNonEmpty.hpp"
#include "External/Services/Validation/Runtime/ValidatorExts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"

namespace {

using namespace Validation;
using Errors = Support::Seq<std::shared_ptr<ICustomError>>;
using Entry = ICustomValidationObjectProvider::Entry;

class ValidationTest : public Engine::Testing::WorldTest {};

TEST_F(ValidationTest, PrefixesNestAndKeepCategoryAndReference) {
  auto plain = std::make_shared<CustomError>("broken", ErrorCategory::Critical_BadSetup);
  // The inner call runs first, so the prefix added last stands at the front: "[a] broken", then
  // "[b] [a] broken".
  auto twice = ValidatorExts::Prefix(ValidatorExts::Prefix(plain, "a"), "b");
  EXPECT_EQ(twice->AsString(), "[b] [a] broken");
  EXPECT_EQ(twice->category(), ErrorCategory::Critical_BadSetup);

  auto withRef = std::make_shared<CustomErrorWithRef>("gone", FieldBelowRef::_, ErrorCategory::Critical_EmptyCollection);
  EXPECT_EQ(withRef->category(), ErrorCategory::Critical_EmptyCollection);
  EXPECT_EQ(withRef->AsString(), "Error in field below: gone");
  // The cast fails unless Prefix() returns an error of the same kind. A plain error here would
  // have lost the reference.
  auto prefixed = std::dynamic_pointer_cast<CustomErrorWithRef>(ValidatorExts::Prefix(withRef, "p"));
  ASSERT_TRUE(prefixed);
  EXPECT_EQ(prefixed->errorRef(), withRef->errorRef());
  // The prefix goes before the message and not before the reference's own text, which stays in
  // front.
  EXPECT_EQ(prefixed->AsString(), "Error in field below: [p] gone");

  // A null pointer matches none of the known kinds of error, so it ends in the exception for an
  // unmatched case.
  EXPECT_THROW(ValidatorExts::Prefix(nullptr, "x"), Support::ExhaustiveMatchException);
  int traversed = 0;
  // The outer function makes a new cursor for each traversal, and each cursor has its own i that
  // starts at 0.
  Errors source([&] {
    return Errors::Cursor([&, i = 0]() mutable -> std::optional<std::shared_ptr<ICustomError>> {
      ++traversed;
      // i is compared before it is incremented: the first two calls see 0 and 1 and give "1" and
      // "2", the third sees 2 and ends the sequence.
      if (i++ == 2) return std::nullopt;
      return std::make_shared<CustomError>(std::to_string(i), ErrorCategory::Critical_Test);
    });
  });
  Errors lazy = ValidatorExts::Prefix(source, "z");
  // Prefixing has not yet taken a single step of the source; the loop below does that.
  EXPECT_EQ(traversed, 0);
  std::vector<std::string> texts;
  for (const auto& e : lazy) texts.push_back(e->AsString());
  EXPECT_EQ(texts, (std::vector<std::string>{"[z] 1", "[z] 2"}));
  // An error without a message prints as empty text.
  EXPECT_EQ(CustomError(std::nullopt, ErrorCategory::Critical_Test).AsString(), "");
}

TEST_F(ValidationTest, ReferencesPrintTheirPlaceAndAGoneObjectAsNull) {
  Engine::GameObject* go = Engine::GameObject::Create("Hero");
  SceneObjectErrorRef sceneObject(go, "p");
  ObjectErrorRef object(go, "q");
  // The same object serves as template and as the object inside it, so both names read Hero.
  TemplateErrorRef inTemplate(go, go, "r");
  EXPECT_EQ(sceneObject.AsString(), "[ObjectName=Hero, path=p]");
  EXPECT_EQ(inTemplate.AsString(), "[TemplateName=Hero, ObjectName=Hero, path=r]");
  EXPECT_TRUE(sceneObject.GetContext().isSome());
  // The references still hold the destroyed object. They look the name up when printing, so they
  // have to notice that it is gone and print null.
  Engine::Object::DestroyImmediate(go);
  EXPECT_EQ(sceneObject.AsString(), "[ObjectName=null, path=p]");
  EXPECT_EQ(object.AsString(), "[ObjectName=null, path=q]");
  // This reference is built from text alone, so it can name an object in a scene without holding a
  // pointer to it.
  EXPECT_EQ(SceneErrorRef("Scenes/Game", "Floor", "m_X").AsString(), "[ScenePath=Scenes/Game, ObjetName=Floor, path=m_X]");
  EXPECT_FALSE(FieldBelowRef::_->GetContext().isSome());
}

TEST_F(ValidationTest, EntriesCompareAndHashByAllFourFields) {
  // The template argument sets the declared type, which is stored beside the value and takes part
  // in the comparison.
  auto a = Entry::A<std::string>("x", "ctx", Quillon::Services::Functional::None::_);
  auto b = Entry::A<std::string>("x", "ctx", Quillon::Services::Functional::None::_);
  auto other = Entry::A<std::string>("x", "other", Quillon::Services::Functional::None::_);
  auto number = Entry::A<int32_t>(1, "ctx", Quillon::Services::Functional::None::_);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_FALSE(a == other);
  EXPECT_FALSE(a == number);
  EXPECT_EQ(a.type().fullName, "System.String");
  // An absent object still has a declared type, so its entry can be hashed and compared.
  auto absent = Entry::A<std::shared_ptr<CustomError>>(nullptr, "", Quillon::Services::Functional::None::_);
  const uint32_t typeHash = static_cast<uint32_t>(Support::DefaultHash<std::string>::Hash(absent.type().fullName));
  // Rebuilds the hash by hand: type name, context and bundle flag are mixed in, in that order, by
  // multiplying by 397 and then applying xor. The arithmetic is unsigned because it overflows, and
  // unsigned overflow wraps while signed overflow is undefined.
  const uint32_t start = (6749u * 397u) ^ typeHash;
  const uint32_t expected = (start * 397u ^ static_cast<uint32_t>(Support::DefaultHash<std::string>::Hash(""))) * 397u ^
                            static_cast<uint32_t>(absent.isFromBundleAssetRef().GetHashCode());
  EXPECT_EQ(absent.GetHashCode(), static_cast<int32_t>(expected));
  EXPECT_EQ(number.ToString(), "Entry(obj: 1, type: System.Int32, context: ctx, isFromBundleAssetRef: None)");
}

TEST_F(ValidationTest, OnlyExactSpriteViewsAndLinesVisibleInsideAMaskAreMasked) {
  Engine::GameObject* mask = Engine::GameObject::Create("Mask");
  mask->AddComponent<Engine::SpriteMask>();
  Engine::GameObject* child = Engine::GameObject::Create("Child", mask->transform());
  auto* sprite = child->AddComponent<Engine::SpriteRenderer>();
  // The line sits two levels below the mask, so the search has to go past the direct parent.
  auto* line = Engine::GameObject::Create("Line", child->transform())->AddComponent<Engine::LineRenderer>();
  auto* loose = Engine::GameObject::Create("Loose")->AddComponent<Engine::SpriteRenderer>();
  // All three renderers get the same setting, so the differing answers for sprite and loose come
  // from their place in the hierarchy.
  for (Engine::SpriteRenderer* r : {sprite, loose}) r->set_maskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
  line->set_maskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_TRUE(ValidatorExts::CheckIfRendererIsBeingMasked(sprite));
  EXPECT_TRUE(ValidatorExts::CheckIfRendererIsBeingMasked(line));
  EXPECT_FALSE(ValidatorExts::CheckIfRendererIsBeingMasked(loose)) << "no mask above";
  // The mask is still above the sprite; the changed setting alone turns the answer to false.
  sprite->set_maskInteraction(Engine::SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_FALSE(ValidatorExts::CheckIfRendererIsBeingMasked(sprite));
  // Null is a permitted argument and counts as not masked.
  EXPECT_FALSE(ValidatorExts::CheckIfRendererIsBeingMasked(nullptr));
  EXPECT_FALSE(ValidatorExts::CheckIfRendererIsControllerThroughAnimator(sprite));
}

// Adds nothing to SpriteRenderer but a type identity of its own, which is what the exact type
// check looks at.
struct DerivedSprite final : Engine::SpriteRenderer {
  static constexpr std::string_view typeNamespace = "", typeName = "DerivedSprite";
};

TEST_F(ValidationTest, ASpriteViewSubclassIsNotMaskedAndTheSampleChecksAfreshEachTime) {
  Engine::GameObject* mask = Engine::GameObject::Create("Mask");
  mask->AddComponent<Engine::SpriteMask>();
  auto* derived = mask->AddComponent<DerivedSprite>();
  derived->set_maskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_FALSE(ValidatorExts::CheckIfRendererIsBeingMasked(derived));

  auto* sample = Engine::GameObject::Create("Sample")->AddComponent<Tests::TestCustomValidation>();
  for (const char* name : {"a", "b", "c"}) sample->objects.emplace_back(Engine::GameObject::Create(name));
  // The sequence keeps a link to the sample and not a finished list, so each ToVector() call runs
  // the checks again.
  Errors findings = sample->Validate();
  ASSERT_EQ(findings.ToVector().size(), 1u);
  EXPECT_EQ(findings.ToVector().front()->AsString(), "Wrong name on 3rd object in array.");
  EXPECT_EQ(findings.ToVector().front()->category(), ErrorCategory::Critical_Test);
  // Renaming the third object mends the finding, and the sequence obtained before the change now
  // comes out empty.
  sample->objects[2]->set_name("aabb");
  EXPECT_TRUE(findings.ToVector().empty());
  EXPECT_EQ(Tests::TestNonEmpty::FieldMarkers().size(), 2u);
}

}  // namespace
