/*
 * Builds a photo studio out of scene objects on one floor, and writes the manifests of the two
 * resources it loads. Build returns at once for other floors; on its own it places the backdrop, a
 * camera framing it, the photo camera and the flash. The picture travels through one render
 * texture: the studio camera draws into it, and PhotoCamera holds the same resource. Manifests and
 * the Load calls share the path constants, so a renamed resource changes in one place. The tweens
 * start disabled and wait for something else to enable them.
 */
#include "tools/content/PhotoCornerContent.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/cameras/Camera.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/TweenLocalPosition.hpp"
#include "game/TweenTextColor.hpp"
#include "game/props/BlitzEffect.hpp"
#include "game/props/InBagPosition.hpp"
#include "game/props/PhotoBackground.hpp"
#include "game/props/PhotoCamera.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/Workbench.hpp"

namespace PhotoCornerContent {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Json = nlohmann::ordered_json;

constexpr int32_t kFashionFloor = 1;
// Resource paths are kept bare, as Load takes them; Manifests puts "Resources/" in front and the
// file suffix behind.
constexpr std::string_view kStudioTexture = "Game/Textures/PhotoStudio";
constexpr std::string_view kPhotoMaterial = "Game/Materials/Photo";
// A 4:3 picture: at the studio camera's view height of 2.6 it spans about 3.47, so background
// colour shows beside the 2.4 wide rolls.
constexpr int32_t kStudioWidth = 128, kStudioHeight = 96;
// The backdrop hangs on the wall above the hats' ledge; its top edge at this height.
constexpr float kBackdropX = 0, kBackdropTop = 5;
constexpr Vector2 kBackdropSize{2.4f, 2.6f};
// The roll-up is shorter than the bar's rise.
constexpr float kRollSeconds = 0.3f, kBarSeconds = 0.5f;
constexpr float kCameraX = 2.3f, kCameraHeight = 3.4f;
constexpr Vector2 kCameraSize{0.7f, 0.5f};
constexpr Vector2 kPhotoSize{0.5f, 0.4f};
constexpr float kShotSeconds = 0.3f;

// The ordered JSON type keeps keys in the order they are written, so the same manifest gives the
// same text each time.
std::string Text(const Json& manifest) { return manifest.dump(2) + "\n"; }

template <class T>
T* Tween(GameObject* object, float seconds) {
  auto* tween = object->AddComponent<T>();
  tween->duration = seconds;
  tween->ignoreTimeScale = false;
  // Disabled, so that nothing plays when the scene starts. The caller sets from and to where they
  // are fixed; Backdrop leaves them unset here.
  tween->set_enabled(false);
  return tween;
}

void Touchable(GameObject* object, Vector2 size, Vector2 offset) {
  auto* collider = object->AddComponent<Engine::BoxCollider2D>();
  collider->set_size(size);
  collider->set_offset(offset);
  auto* bottom = object->AddComponent<ObjectBottom>();
  // The bottom is the middle of the box's lower edge, in the object's own space. For the backdrop,
  // offset -1.3 less half of 2.6 gives -2.6; for the camera, 0 less 0.25 gives -0.25.
  bottom->m_Center = {offset.x, offset.y - size.y / 2, 0};
  bottom->m_Width = size.x;
}

// Each roll hangs from its top edge, so that its scale rolls it up there.
void Backdrop(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* backdrop = bench.Object("PhotoBackground", floor, {kBackdropX, groundTop + kBackdropTop, 0.8f});
  Touchable(backdrop, kBackdropSize, {0, -kBackdropSize.y / 2});
  Transform* photos = bench.Object("Photos", backdrop->transform())->transform();
  // The array takes its length from kPhotoCount: a smaller count stops the build, while a larger
  // one leaves the added rolls with a default colour.
  const std::array<Color, PhotoBackground::kPhotoCount> looks{
      Color(0.6f, 0.8f, 1, 1), Color(1, 0.8f, 0.6f, 1), Color(0.7f, 1, 0.7f, 1), Color(1, 0.7f, 0.9f, 1),
      Color(0.9f, 0.9f, 0.6f, 1)};
  for (int32_t i = 0; i < PhotoBackground::kPhotoCount; ++i) {
    GameObject* photo = bench.Object("Photo" + std::to_string(i + 1), photos);
    // The tween sits on the roll, whose origin is the top edge, and not on the picture centred 1.3
    // below. At a y scale of 0.5 the top stays at 0 and the lower edge rises from -2.6 to -1.3.
    bench.Flat("Picture", photo->transform(), {0, -kBackdropSize.y / 2, 0}, kBackdropSize,
               looks[static_cast<size_t>(i)]);
    Tween<TweenScale>(photo, kRollSeconds);
    // One roll shows at the start, the first.
    photo->SetActive(i == 0);
  }
  // The bar is a sibling of the rolls' parent, so a roll's scale doesn't squash it. At 2.6 wide it
  // sticks out 0.1 on each side.
  GameObject* bar = bench.Flat("PhotoBackgroundBottom", backdrop->transform(), PhotoBackground::kBarDown,
                               {kBackdropSize.x + 0.2f, 0.15f}, Color(0.4f, 0.3f, 0.25f, 1));
  Tween<TweenLocalPosition>(bar, kBarSeconds);
  auto* component = backdrop->AddComponent<PhotoBackground>();
  component->m_PFloor = kFashionFloor;
  component->m_CanOrder = false;
}

// Draws the backdrop into the studio's render texture.
void StudioCamera(Workbench& bench, Transform* floor, float groundTop) {
  // Centred on the backdrop: with the ground at 0, its top is at 5 and its middle at 3.7.
  GameObject* object = bench.Object("StudioCamera", floor,
                                    {kBackdropX, groundTop + kBackdropTop - kBackdropSize.y / 2, -5});
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->set_orthographic(true);
  // The orthographic size is half the view's height, so 1.3 fits the 2.6 high backdrop exactly
  // from top to bottom.
  camera->set_orthographicSize(kBackdropSize.y / 2);
  // An orthographic camera may have a near plane behind itself, so things up to 50 behind its
  // position are drawn too.
  camera->set_nearClipPlane(-50);
  camera->set_depth(-1);
  camera->set_backgroundColor(Color(0.95f, 0.95f, 0.9f, 1));
  camera->set_targetTexture(Engine::Resources::Load<Engine::RenderTexture>(kStudioTexture));
}

// The template of a printed photo: a small picture that falls and fits in a gift bag.
void PhotoTemplate(Workbench& bench, Transform* camera) {
  // The photo's top edge is at -0.35, just under the camera's touch box, which ends at -0.25.
  GameObject* reference = bench.Object("PhotoReference", camera, {0, -0.55f, -0.05f});
  Touchable(reference, kPhotoSize, {});
  // Slightly behind the photo and 0.06 larger, which leaves a white border of 0.03 on each side.
  bench.Flat("Frame", reference->transform(), {0, 0, 0.01f}, kPhotoSize + Vector2(0.06f, 0.06f), Color(1, 1, 1, 1));
  bench.Flat("Photo", reference->transform(), {}, kPhotoSize, Color(1, 1, 1, 1))
      ->GetComponent<Engine::SpriteRenderer>()
      ->set_sharedMaterial(Engine::Resources::Load<Engine::Material>(kPhotoMaterial));
  auto* gravity = reference->AddComponent<GravityObject>();
  gravity->m_PFloor = kFashionFloor;
  gravity->m_PickSound = SoundType::ClothesPick;
  gravity->m_DropSound = SoundType::DropClothes;
  auto* inBag = reference->AddComponent<InBagPosition>();
  inBag->m_Position = {0, 0.2f, 0.01f};
  inBag->m_Rotation = {0, 0, 10};
  // Inactive, so that the template itself neither shows nor falls.
  reference->SetActive(false);
}

void Camera(Workbench& bench, Transform* floor, float groundTop) {
  GameObject* object = bench.Object("PhotoCamera", floor, {kCameraX, groundTop + kCameraHeight, -0.2f});
  Touchable(object, kCameraSize, {});
  // Runs from 0.1 below the camera's centre to 3.3 below it, ending 0.1 above the ground.
  bench.Flat("Tripod", object->transform(), {0, -kCameraHeight / 2, 0.1f}, {0.1f, kCameraHeight - 0.2f},
             Color(0.3f, 0.3f, 0.3f, 1));
  // The moving part is a child of its own, so a shot's tweens shake and swell it while the touch
  // box and tripod stay still. Its name comes from PhotoCamera, which keeps the two in step.
  GameObject* body = bench.Object(std::string(PhotoCamera::kBody), object->transform());
  bench.Flat("Body", body->transform(), {}, kCameraSize, Color(0.15f, 0.15f, 0.2f, 1));
  bench.Flat("Lens", body->transform(), {-0.2f, 0, -0.01f}, {0.25f, 0.25f}, Color(0.5f, 0.7f, 0.9f, 1));
  // Both tweens last equally long and end at the rest pose, no offset and a scale of one, so the
  // body is left as it was built.
  auto* move = Tween<TweenLocalPosition>(body, kShotSeconds);
  move->from = {0.08f, 0, 0};
  move->to = Vector3::zero;
  auto* swell = Tween<TweenScale>(body, kShotSeconds);
  swell->from = {1.15f, 1.15f, 1};
  swell->to = Vector3::one;
  PhotoTemplate(bench, object->transform());
  GameObject* sparks = bench.Object("Particle System", object->transform(), {-0.2f, 0, -0.1f});
  auto* particles = sparks->AddComponent<Engine::ParticleSystem>();
  particles->main.startLifetime = Engine::MinMaxCurve(0.4f);
  particles->main.startColor = Engine::MinMaxGradient(Color(1, 1, 0.8f, 1));
  // At 60 a second, each living 0.4 seconds, about 24 sparks are alive at once.
  particles->emission.rateOverTime = Engine::MinMaxCurve(60.0f);
  sparks->SetActive(false);
  auto* camera = object->AddComponent<PhotoCamera>();
  camera->m_PFloor = kFashionFloor;
  camera->m_CanOrder = false;
  camera->m_RenderPhoto = Engine::Resources::Load<Engine::RenderTexture>(kStudioTexture);
}

// A white screen that fades out when an animation calls for it.
void Flash(Workbench& bench, Transform* floor) {
  GameObject* flash = bench.Object("PhotoFlash", floor);
  flash->AddComponent<Engine::Canvas>();
  Engine::RectTransform* white = bench.Rect("White", flash->transform(), {0, 0}, {}, {});
  // Ties the upper right corner to the canvas's, so that the image grows with the screen.
  white->set_anchorMax({1, 1});
  auto* image = white->gameObject()->AddComponent<Engine::Image>();
  image->set_color(Color(1, 1, 1, 0));
  // Touches pass through the flash to whatever lies below it.
  image->set_raycastTarget(false);
  auto* fade = Tween<TweenTextColor>(white->gameObject(), kShotSeconds);
  fade->from = Color(1, 1, 1, 1);
  fade->to = Color(1, 1, 1, 0);
  white->gameObject()->SetActive(false);
  // The effect sits on the parent, which stays active, and reaches the tween on the inactive child
  // through this pointer.
  flash->AddComponent<BlitzEffect>()->m_Tween = fade;
}

}  // namespace

void Manifests(ContentSet& set) {
  set.Add("Resources/" + std::string(kStudioTexture) + ".rendertexture.json",
          Text({{"width", kStudioWidth}, {"height", kStudioHeight}, {"depth", 0}}));
  set.Add("Resources/" + std::string(kPhotoMaterial) + ".mat.json", Text({{"shader", "Sprites/Default"}}));
}

void Build(Workbench& bench, Transform* floor, int32_t index, float groundTop) {
  if (index != kFashionFloor) return;
  Backdrop(bench, floor, groundTop);
  StudioCamera(bench, floor, groundTop);
  Camera(bench, floor, groundTop);
  Flash(bench, floor);
}

}  // namespace PhotoCornerContent
