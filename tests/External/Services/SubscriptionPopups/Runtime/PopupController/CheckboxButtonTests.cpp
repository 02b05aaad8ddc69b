/*
 * Checks that a CheckboxButton starts unmarked whenever it is enabled, flips on each click and
 * reports every change through onStatusChanged. Clicks are invoked straight on the Button's event,
 * so no pointer or canvas is needed.
 */
#include "External/Services/SubscriptionPopups/Runtime/PopupController/CheckboxButton.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

class CheckboxButtonTest : public Engine::Testing::WorldTest {};

TEST_F(CheckboxButtonTest, EnablingClearsTheMarkAndEachClickFlipsIt) {
  Engine::Testing::SceneBuilder b;
  // Built inactive so that the mark object can be assigned and the subscription made before the
  // first enable, which already clears the mark and pushes false.
  auto& box = b.Object("Box").Inactive().Add<Engine::Button>().Add<CheckboxButton>();
  auto& mark = box.Child("Mark");
  b.Build();
  auto* checkbox = box.component<CheckboxButton>();
  checkbox->_checkboxObject = mark.gameObject();
  std::vector<bool> states;
  auto subscription = checkbox->onStatusChanged().Subscribe([&](const bool& checked) { states.push_back(checked); });
  box.gameObject()->SetActive(true);
  EXPECT_FALSE(mark.gameObject()->activeSelf());
  auto& clicks = box.component<Engine::Button>()->onClick();
  clicks.Invoke();
  EXPECT_TRUE(mark.gameObject()->activeSelf());
  clicks.Invoke();
  // The first false comes from enabling; the two clicks add true and false.
  EXPECT_EQ(states, (std::vector<bool>{false, true, false}));

  clicks.Invoke();
  // Disabling leaves the mark as it was and pushes nothing; the reset to false comes with the next
  // enable.
  box.gameObject()->SetActive(false);
  clicks.Invoke();
  EXPECT_TRUE(mark.gameObject()->activeSelf()) << "a disabled box ignores clicks";
  box.gameObject()->SetActive(true);
  EXPECT_FALSE(mark.gameObject()->activeSelf());
  EXPECT_EQ(states, (std::vector<bool>{false, true, false, true, false}));
  subscription->Dispose();
}

}  // namespace
