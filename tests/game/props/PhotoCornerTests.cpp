#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/ObjectBottom.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/TweenTextColor.hpp"
#include "game/props/BlitzEffect.hpp"
#include "game/props/PhotoBackground.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tests/game/props/PropsTest.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;

// A backdrop with five rolls (roll-up `rollSeconds`) and its bar (rise `barSeconds`); the first
// roll is down.
class PhotoBackgroundTest : public PropsTest {
 protected:
  PhotoBackground* Make(float rollSeconds, float barSeconds) {
    GameObject* object = GameObject::Create("Backdrop", scene().floors[0]->transform());
    object->SetActive(false);
    object->AddComponent<ObjectBottom>();
    Transform* photos = GameObject::Create("Photos", object->transform())->transform();
    for (int i = 1; i <= 5; ++i) {
      GameObject* photo = GameObject::Create("Photo" + std::to_string(i), photos);
      auto* tween = photo->AddComponent<TweenScale>();
      tween->duration = rollSeconds;
      tween->set_enabled(false);
      photo->SetActive(i == 1);
    }
    auto* bar = GameObject::Create("PhotoBackgroundBottom", object->transform())->AddComponent<TweenLocalPosition>();
    bar->duration = barSeconds;
    bar->set_enabled(false);
    auto* backdrop = object->AddComponent<PhotoBackground>();
    backdrop->m_CanOrder = false;
    object->SetActive(true);
    Step();
    return backdrop;
  }
  static void Tap(PhotoBackground* backdrop) {
    backdrop->ActionDown({});
    backdrop->ActionUp({});
  }
  static std::string Down(PhotoBackground* backdrop) {
    std::string shown;
    Transform* photos = backdrop->transform()->Find("Photos");
    for (int32_t i = 0; i < photos->childCount(); ++i)
      if (photos->GetChild(i)->gameObject()->activeSelf()) shown += photos->GetChild(i)->name();
    return shown;
  }
  int Changes() {
    int count = 0;
    for (const std::string& clip : OneShots()) count += clip == "PhotoBackgroundChange";
    return count;
  }
};

TEST_F(PhotoBackgroundTest, FiveTapsBringBackTheFirstWhicheverOfRollAndRiseEndsLater) {
  struct Case {
    float roll, bar;
  };
  for (Case c : {Case{0.3f, 0.5f}, Case{0.5f, 0.3f}}) {
    SCOPED_TRACE(c.roll);
    PhotoBackground* backdrop = Make(c.roll, c.bar);
    for (const char* next : {"Photo2", "Photo3", "Photo4", "Photo5", "Photo1"}) {
      Tap(backdrop);
      StepSeconds(0.25f);
      EXPECT_FALSE(backdrop->m_Opened);
      StepSeconds(0.3f);
      EXPECT_EQ(next, Down(backdrop));
      EXPECT_TRUE(backdrop->m_Opened);
      StepSeconds(0.6f);
      EXPECT_TRUE(backdrop->m_CanTween);
      EXPECT_FLOAT_EQ(1, backdrop->transform()->Find(std::string("Photos/") + next)->localScale().y);
    }
    EXPECT_EQ(0, backdrop->m_Index);
    backdrop->gameObject()->SetActive(false);
  }
  EXPECT_EQ(10, Changes());
}

TEST_F(PhotoBackgroundTest, TapsWhileItRollsAreSilent) {
  PhotoBackground* backdrop = Make(0.3f, 0.5f);
  Tap(backdrop);
  StepSeconds(0.1f);
  Tap(backdrop);
  StepSeconds(0.3f);
  Tap(backdrop);
  StepSeconds(0.5f);
  EXPECT_EQ(1, backdrop->m_Index);
  EXPECT_EQ(1, Changes());
}

TEST_F(PhotoBackgroundTest, TheFlashIsTheSingleInstanceAndReplaysItsWhiteFromTheStart) {
  GameObject* object = GameObject::Create("Flash");
  GameObject* white = GameObject::Create("White", object->transform());
  auto* tween = white->AddComponent<TweenTextColor>();
  tween->duration = 0.3f;
  tween->set_enabled(false);
  white->SetActive(false);
  auto* flash = object->AddComponent<BlitzEffect>();
  Step();
  EXPECT_EQ(flash, BlitzEffect::Instance().get());
  for (int i = 0; i < 2; ++i) {
    BlitzEffect::Instance()->Blitz();
    EXPECT_TRUE(white->activeSelf());
    EXPECT_TRUE(tween->enabled());
    StepSeconds(0.4f);
    EXPECT_FALSE(tween->enabled()) << "played once";
  }
}

}  // namespace
}  // namespace GameTesting
