#include "External/Services/Moreapps/Runtime/EyesBlinker.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "External/Services/Moreapps/Runtime/EyesBlinker2.hpp"
#include "External/Services/Moreapps/Runtime/RegisterMoreapps.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

// A period of the blink: what showed, and for how long (whole fixed steps of 0.02 s).
struct Period {
  int32_t look;
  float seconds;
};

class EyesBlinkerTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterMoreappsComponents(registry); }

  // Steps a minute of frames and cuts what look() shows into periods; the last, unfinished one is left out.
  std::vector<Period> Periods(const std::function<int32_t()>& look) {
    std::vector<Period> periods;
    Step();
    periods.push_back({look(), kDt});
    for (int frame = 0; frame < 3000; ++frame) {
      Step();
      if (look() == periods.back().look)
        periods.back().seconds += kDt;
      else
        periods.push_back({look(), kDt});
    }
    periods.pop_back();
    return periods;
  }
  // Alternating periods, starting with `first`; open ones (look 0) last 1 to 6 s, closed ones (look 1)
  // 0.1 to 0.25 s, each up to one step more, as the countdown ends on the step that goes below 0.
  static void ExpectBlinks(const std::vector<Period>& periods, int32_t first) {
    ASSERT_GT(periods.size(), 10u);
    for (size_t i = 0; i < periods.size(); ++i) {
      const Period& p = periods[i];
      EXPECT_EQ((first + static_cast<int32_t>(i)) % 2, p.look) << "period " << i;
      const float shortest = p.look == 0 ? 1.0f : 0.1f, longest = p.look == 0 ? 6.0f : 0.25f;
      EXPECT_GE(p.seconds, shortest - 1e-3f) << "period " << i;
      EXPECT_LE(p.seconds, longest + kDt + 1e-3f) << "period " << i;
    }
  }
};

TEST_F(EyesBlinkerTest, TheEyesStartOpenAndAlternateLongOpenAndShortClosedPeriods) {
  auto* face = Engine::GameObject::Create("Face");
  auto* open = Engine::GameObject::Create("Open", face->transform());
  auto* closed = Engine::GameObject::Create("Closed", face->transform());
  auto* blinker = face->AddComponent<EyesBlinker>();
  blinker->_eyesOpen = open;
  blinker->_eyesClosed = closed;
  ExpectBlinks(Periods([&] {
                 EXPECT_NE(open->activeSelf(), closed->activeSelf()) << "one look at a time";
                 return open->activeSelf() ? 0 : 1;
               }),
               0);
}

TEST_F(EyesBlinkerTest, TheFrameBlinkerStartsClosedAndNeverShowsAThirdFrame) {
  auto* face = Engine::GameObject::Create("Face");
  std::vector<Engine::GameObject*> frames;
  for (const char* name : {"Open", "Closed", "Extra"}) frames.push_back(Engine::GameObject::Create(name, face->transform()));
  face->AddComponent<EyesBlinker2>()->_eyes = face->transform();
  ExpectBlinks(Periods([&] {
                 EXPECT_FALSE(frames[2]->activeSelf());
                 EXPECT_NE(frames[0]->activeSelf(), frames[1]->activeSelf()) << "one frame at a time";
                 return frames[0]->activeSelf() ? 0 : 1;
               }),
               1);
}

}  // namespace
