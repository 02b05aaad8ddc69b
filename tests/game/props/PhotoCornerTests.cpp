/*
 * Tests a roll-up backdrop, a white flash and a photo camera, all of them driven by tweens that
 * end at known times. The Make functions build an object while it is inactive and switch it on
 * when its children and settings are complete, then Step once, so the components start on a
 * finished hierarchy. Tests tap by pairing ActionDown with ActionUp, advance the clock with
 * StepSeconds to moments just before or after a tween's end, and look at the children, sounds and
 * textures that result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/TweenTextColor.hpp"
#include "game/props/BlitzEffect.hpp"
#include "game/props/PhotoBackground.hpp"
#include "game/props/PhotoCamera.hpp"
#include "game/props/PhotoTexture.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tests/game/props/PropsTestScene.hpp"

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
    // Stays off until the whole tree exists, so that the backdrop does not wake before its rolls
    // and bar are there.
    object->SetActive(false);
    object->AddComponent<ObjectBottom>();
    Transform* photos = GameObject::Create("Photos", object->transform())->transform();
    for (int i = 1; i <= 5; ++i) {
      // The names are used again by Down and by the paths in the tests, and they count from 1
      // while m_Index counts from 0.
      GameObject* photo = GameObject::Create("Photo" + std::to_string(i), photos);
      auto* tween = photo->AddComponent<TweenScale>();
      tween->duration = rollSeconds;
      // The tweens start disabled, otherwise they would play on activation instead of after a tap.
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
  // Joins the names of all active rolls. Two rolls down at once would give "Photo1Photo2" and none
  // would give an empty string, so comparing with a single name also proves that exactly one is
  // down.
  static std::string Down(PhotoBackground* backdrop) {
    std::string shown;
    Transform* photos = backdrop->transform()->Find("Photos");
    for (int32_t i = 0; i < photos->childCount(); ++i)
      if (photos->GetChild(i)->gameObject()->activeSelf()) shown += photos->GetChild(i)->name();
    return shown;
  }
  // Counts over everything played since the test began, not since the last tap. Each comparison
  // adds 0 or 1.
  int Changes() {
    int count = 0;
    for (const std::string& clip : OneShots()) count += clip == "PhotoBackgroundChange";
    return count;
  }
};

// Roll and bar run side by side, and the next roll may come down when both have ended. With 0.3 s
// and 0.5 s in either order, neither has ended at 0.25 s, both have at 0.55 s, and by 1.15 s the
// backdrop accepts a tap again. Five taps take m_Index through 1, 2, 3, 4 and back to 0.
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
    // Puts the finished backdrop out of play before the next pass builds another one under the
    // same floor.
    backdrop->gameObject()->SetActive(false);
  }
  // Two passes of five taps, one sound for each tap.
  EXPECT_EQ(10, Changes());
}

// The taps fall at 0, 0.1 and 0.4 s. At 0.4 s the roll has ended but the 0.5 s bar has not, so the
// third is ignored as well: the index moves by one and one sound is heard.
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

// The second round is the real check: the tween has already run to its end and been disabled, and
// Blitz has to start it again. Waiting 0.4 s takes it past its 0.3 s.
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

// A camera whose body moves for 0.3 s, drawing from a 4 × 2 studio of one colour, with its photo
// template and flash particles.
class PhotoCameraTest : public PropsTest {
 protected:
  // Four different channel values, so a copy with swapped or lost channels would not compare
  // equal.
  static constexpr Engine::Color32 kStudio{10, 200, 30, 255};
  PhotoCamera* Make() {
    GameObject* object = GameObject::Create("PhotoCamera", scene().floors[0]->transform());
    // Kept off while children are added and m_RenderPhoto is set, for the same reason as the
    // backdrop.
    object->SetActive(false);
    object->AddComponent<ObjectBottom>();
    GameObject* body = GameObject::Create("Camera2", object->transform());
    auto* move = body->AddComponent<TweenLocalPosition>();
    move->to = {0, 0.1f, 0};
    move->duration = 0.3f;
    move->set_enabled(false);
    auto* swell = body->AddComponent<TweenScale>();
    swell->to = Engine::Vector3::one * 1.1f;
    swell->duration = 0.3f;
    swell->set_enabled(false);
    GameObject* reference = GameObject::Create("PhotoReference", object->transform());
    // Off centre, so that a printed photo can be told to have taken over the template's place.
    reference->transform()->set_localPosition({0.5f, -0.5f, 0});
    reference->AddComponent<ObjectBottom>();
    reference->AddComponent<GravityObject>()->m_CanOrder = false;
    GameObject::Create("Photo", reference->transform())
        ->AddComponent<Engine::SpriteRenderer>()
        ->set_sharedMaterial(Engine::Material::New("Sprites/Default"));
    // The template itself stays hidden; the copies made from it have to be switched on, which the
    // first camera test checks.
    reference->SetActive(false);
    GameObject::Create("Particle System", object->transform())->SetActive(false);
    auto* camera = object->AddComponent<PhotoCamera>();
    camera->m_CanOrder = false;
    // 4 by 2 gives 8 pixels, so index 7, checked later, is the last one and shows that the copy
    // reached the end.
    auto* studio = Engine::RenderTexture::New(4, 2);
    studio->Fill(kStudio);
    camera->m_RenderPhoto = studio;
    object->SetActive(true);
    Step();
    return camera;
  }
  static void Tap(PhotoCamera* camera) {
    camera->ActionDown({});
    camera->ActionUp({});
  }
  // Takes every child of the body for a photo. This holds because Make gives "Camera2" no
  // children; adding one there would upset the counts.
  static std::vector<GameObject*> Photos(PhotoCamera* camera) {
    std::vector<GameObject*> photos;
    Transform* body = camera->transform()->Find("Camera2");
    for (int32_t i = 0; i < body->childCount(); ++i) photos.push_back(body->GetChild(i)->gameObject());
    return photos;
  }
  // Yields null if the material's texture is not a Texture2D, for instance if it were the render
  // texture itself, so a non-null result already shows that a separate picture was made.
  static Engine::Texture2D* Picture(GameObject* photo) {
    auto* view = photo->transform()->Find("Photo")->GetComponent<Engine::SpriteRenderer>();
    return dynamic_cast<Engine::Texture2D*>(view->material()->mainTexture());
  }
};

// On one clock: taps at 0 and 0.4 s, prints when the 0.3 s move ends, so one photo at 0.4 s and
// two at 0.8 s. The particles come on 0.6 s after a tap and stay for a second; for the second tap
// that is from 1.0 to 2.0 s, and the last check falls at 2.1 s.
TEST_F(PhotoCameraTest, TwoQuickTapsPrintTwoPhotosOfTheStudioEachWithAPictureOfItsOwn) {
  PhotoCamera* camera = Make();
  GameObject* flash = camera->transform()->Find("Particle System")->gameObject();
  Tap(camera);
  EXPECT_EQ(std::vector<std::string>{"PhotoBlitz"}, OneShots());
  StepSeconds(0.2f);
  EXPECT_TRUE(Photos(camera).empty()) << "printed when the body's move ends";
  StepSeconds(0.2f);
  ASSERT_EQ(1u, Photos(camera).size());
  Tap(camera);
  StepSeconds(0.3f);
  EXPECT_TRUE(flash->activeSelf()) << "0.6 s after the first tap";
  StepSeconds(0.1f);
  std::vector<GameObject*> photos = Photos(camera);
  ASSERT_EQ(2u, photos.size());
  for (GameObject* photo : photos) {
    EXPECT_TRUE(photo->activeSelf());
    EXPECT_FLOAT_EQ(0.5f, photo->transform()->position().x) << "where the template lies";
    Engine::Texture2D* picture = Picture(photo);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture, photo->GetComponent<PhotoTexture>()->m_Texture.get());
    EXPECT_EQ(4, picture->width());
    EXPECT_EQ(kStudio, picture->pixels()[7]);
    EXPECT_FLOAT_EQ(PhotoCamera::kMipMapBias, picture->mipMapBias());
  }
  // Were the texture shared, the second shot would overwrite the first photo's picture.
  EXPECT_NE(Picture(photos[0]), Picture(photos[1]));
  // Copying pixels needs an active render target; afterwards none may be left set, or later
  // drawing would go into the studio.
  EXPECT_EQ(nullptr, Engine::RenderTexture::active());
  StepSeconds(1.3f);
  EXPECT_FALSE(flash->activeSelf()) << "shown for a second after each tap's 0.6 s";
}

// A printed photo keeps still until a press moves it from the camera's body to the floor. Its
// picture was created for it alone, so it must be destroyed along with the photo.
TEST_F(PhotoCameraTest, APhotoHangsOnTheBodyUntilTouchedAndItsPictureGoesWithIt) {
  PhotoCamera* camera = Make();
  Tap(camera);
  StepSeconds(0.4f);
  GameObject* photo = Photos(camera).at(0);
  StepSeconds(2);
  EXPECT_EQ(camera->transform()->Find("Camera2"), photo->transform()->parent());
  photo->GetComponent<GravityObject>()->ActionDown({});
  EXPECT_EQ(scene().floors[0]->transform(), photo->transform()->parent());
  // Taken before the photo is destroyed, because the picture is reached through the photo. The
  // handle turns empty once its object is gone.
  Engine::Handle<Engine::Texture2D> picture(Picture(photo));
  Engine::Object::Destroy(photo);
  // Destroy takes effect during the step, not at the call.
  Step();
  EXPECT_FALSE(picture);
}

// Waits 0.4 s, past the 0.3 s move, because the photo would be printed at its end and not at the
// tap.
TEST_F(PhotoCameraTest, WithoutItsRenderTextureATapPrintsNothingAndSaysSo) {
  PhotoCamera* camera = Make();
  camera->m_RenderPhoto = nullptr;
  Tap(camera);
  StepSeconds(0.4f);
  EXPECT_TRUE(Photos(camera).empty());
  ExpectConsoleError("PhotoCamera: PhotoCamera has no render texture or photo template; no photo");
}

}  // namespace
}  // namespace GameTesting
