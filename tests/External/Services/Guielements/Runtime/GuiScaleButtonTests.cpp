/*
 * Checks that a scale button hooks itself into the event trigger on its object, shrinks its first
 * child to 0.8 while pressed and lets it grow back on release. The tests call the trigger
 * directly, so the path from its entries to the tween is covered without hit testing.
 */
#include "External/Services/Guielements/Runtime/GuiScaleButton.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "tests/External/Services/Guielements/Runtime/GuiElementsTestSupport.hpp"

namespace GuiElementsTesting {
namespace {

using Engine::Vector3;

TEST_F(GuiElementsTest, AScaleButtonShrinksItsFirstChildWhilePressedAndItsDestructionUnwiresIt) {
  Engine::Testing::SceneBuilder b;
  auto& root = b.Object("Play").Add<Engine::EventTrigger>().Add<GuiScaleButton>();
  auto& face = root.Child("Face");
  b.Build();
  Step();
  auto* trigger = root.component<Engine::EventTrigger>();
  ASSERT_EQ(2u, trigger->triggers.size());
  EXPECT_EQ(Engine::EventTriggerType::PointerDown, trigger->triggers[0].eventID);
  EXPECT_EQ(Engine::EventTriggerType::PointerUp, trigger->triggers[1].eventID);

  Engine::PointerEventData press;
  // One frame after the press the scale lies strictly between 1 and 0.8, so the change is
  // animated; 0.2 s is enough to finish it.
  trigger->OnPointerDown(press);
  Step();
  const float midway = face.gameObject()->transform()->localScale().x;
  EXPECT_LT(midway, 1);
  EXPECT_GT(midway, 0.8f);
  StepSeconds(0.2f);
  EXPECT_EQ(Vector3(0.8f, 0.8f, 0.8f), face.gameObject()->transform()->localScale());
  trigger->OnPointerUp(press);
  StepSeconds(0.2f);
  EXPECT_EQ(Vector3::one, face.gameObject()->transform()->localScale());

  Engine::Object::Destroy(root.component<GuiScaleButton>());
  Step();
  for (const auto& entry : trigger->triggers) EXPECT_EQ(0, entry.callback.listenerCount());
}

// Edit mode must last through the first step, because that is when the entries would be added. It
// is reset afterwards so later tests run as a playing app.
TEST_F(GuiElementsTest, AScaleButtonAddsNoEntriesOutsideAPlayingAppOrWithoutATrigger) {
  Engine::Application::SetEditMode(true);
  Engine::Testing::SceneBuilder b;
  auto& edited = b.Object("Edited").Add<Engine::EventTrigger>().Add<GuiScaleButton>();
  b.Object("Bare").Add<GuiScaleButton>();
  b.Build();
  Step();
  Engine::Application::SetEditMode(false);
  EXPECT_TRUE(edited.component<Engine::EventTrigger>()->triggers.empty());
}

}  // namespace
}  // namespace GuiElementsTesting
