/*
 * Builds an ice cream from child objects that are already in place and get shown, tinted and
 * hidden. Init collects scoops and sprinkles once into m_IceCreamSift, and m_Count says how many
 * from the front are in use, which bounds the loops of sifting and removing. A scoop added to a
 * full cone is a new object instead: AddIceCream clones it, Falling waits and tweens it down, and
 * Splat swaps it for a fallen copy. Init has to run before a scoop can be added, through Start or
 * by a direct call.
 */
#include "game/props/IceCream.hpp"

#include <string>

#include "engine/animation/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/random/Random.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "game/FloorObject.hpp"
#include "game/GameEffects.hpp"
#include "game/OrderedObject.hpp"
#include "game/TweenPositionY.hpp"

namespace {

constexpr int32_t kPlaces = 7;
constexpr float kParticleSeconds = 2;

void Tint(Engine::GameObject* g, Engine::Color colour) {
  if (auto* view = g ? g->GetComponent<Engine::SpriteRenderer>() : nullptr) view->set_color(colour);
}

void Show(const Engine::Handle<Engine::GameObject>& g, bool on) {
  if (Engine::GameObject* object = g.get()) object->SetActive(on);
}

// Alpha counts too, so opaque black is an ordinary colour and does not ask for random ones.
bool IsAllZero(Engine::Color c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }

}  // namespace

void IceCream::Start() {
  Init();
  std::vector<Engine::BoxCollider2D*> boxes = GetComponents<Engine::BoxCollider2D>();
  // The first box collider is left alone; a cone with just one keeps whatever m_Collider already
  // held.
  if (boxes.size() > 1) m_Collider = boxes[1];
}

void IceCream::Init() {
  // The cone stand calls Init directly, possibly before Start does; without the flag a second call
  // would list every scoop twice.
  if (m_Initialized) return;
  for (int32_t place = 1; place <= kPlaces; ++place) {
    Engine::Transform* scoop = transform()->Find(std::to_string(place));
    if (!scoop) continue;
    std::vector<Engine::Handle<Engine::GameObject>> sprinkles;
    for (int32_t i = 0; i < scoop->childCount(); ++i) sprinkles.emplace_back(scoop->GetChild(i)->gameObject());
    m_IceCreamSift.emplace_back(scoop->gameObject(), std::move(sprinkles));
  }
  m_Initialized = true;
}

bool IceCream::AddIceCream(Engine::Color colour) {
  // A list that was never built ends here too, as 0 >= 0.
  if (m_Count >= static_cast<int32_t>(m_IceCreamSift.size())) return false;
  if (m_Count == kMaxScoops) {
    // Index 6 is child "7" only when no child is missing. One gap leaves six entries, and the
    // scoop is refused here.
    if (m_IceCreamSift.size() <= kFallingTemplate) return false;
    Engine::GameObject* original = m_IceCreamSift[kFallingTemplate].first.get();
    if (!original) return false;
    // The template is tinted before cloning, so the copy starts with the colour. m_Count stays at
    // 5 on this path, so each further scoop falls as well.
    Tint(original, colour);
    Engine::Transform* place = original->transform();
    Engine::GameObject* scoop = Engine::Instantiate(original, place->position(), place->rotation(), place->parent());
    scoop->SetActive(true);
    if (auto* animation = scoop->GetComponent<Engine::Animation>()) animation->Play();
    StartRoutine(Falling(scoop));
    return true;
  }
  Engine::GameObject* scoop = m_IceCreamSift[static_cast<size_t>(m_Count)].first.get();
  PlayGameSound(SoundType::WearClothes);
  if (scoop) {
    ShowGameParticle(ParticleType::ClothesWear, scoop->transform()->position(), kParticleSeconds);
    scoop->SetActive(true);
    Tint(scoop, colour);
  }
  ++m_Count;
  if (Engine::BoxCollider2D* trigger = m_Collider.get()) {
    Engine::Vector2 size = trigger->size(), offset = trigger->offset();
    // The height grows by 0.12 and the centre moves up by half of that, 0.06, which keeps the
    // bottom edge where it was. Five scoops add 0.6 to the height and 0.3 to the offset.
    trigger->set_size({size.x, size.y + kColliderGrowth});
    trigger->set_offset({offset.x, offset.y + kColliderGrowth / 2});
  }
  return true;
}

Engine::Routine IceCream::Falling(Engine::Handle<Engine::GameObject> scoop) {
  co_yield Engine::WaitForSeconds(kFallDelay);
  // The handle is resolved only after the wait, because the scoop may have been destroyed during
  // it.
  Engine::GameObject* falling = scoop.get();
  if (!falling) co_return;
  auto* ordered = GetComponent<OrderedObject>();
  int32_t floor = ordered ? ordered->m_Floor() : -1;
  // The tween finishes after this routine has ended, so its callback holds handles, not pointers.
  // If the cone is gone by then, no splat is made.
  Engine::Handle<IceCream> self(this);
  TweenPositionY::Begin(
      falling, kFallSeconds, falling->transform()->position().y, transform()->position().y, 0, true,
      PropertyTween::Method::EaseIn,
      [self, scoop] {
        if (IceCream* cone = self.get()) cone->Splat(scoop.get());
      },
      floor);
}

void IceCream::Splat(Engine::GameObject* scoop) {
  if (!scoop) return;
  Engine::Vector3 at = scoop->transform()->position();
  if (Engine::GameObject* original = m_FallenObject.get()) {
    auto* ordered = GetComponent<OrderedObject>();
    Engine::GameObject* floor =
        ordered ? FloorObjectOf(ordered->m_CameraControll(), ordered->m_Floor(), at) : nullptr;
    // The splat hangs under the floor object found for this spot, not under the cone, so moving
    // the cone leaves it behind. Without a floor object it gets no parent.
    Engine::GameObject* fallen =
        Engine::Instantiate(original, at, Engine::Quaternion::identity, floor ? floor->transform() : nullptr);
    fallen->SetActive(true);
    fallen->set_name("Fallen");
  }
  Engine::Object::Destroy(scoop);
  PlayGameSound(SoundType::WearClothes);
  ShowGameParticle(ParticleType::ClothesWear, at, kParticleSeconds);
}

void IceCream::AddSift(Engine::Color colour) {
  if (m_Count == 0) return;
  const bool random = IsAllZero(colour);
  for (int32_t i = 0; i < m_Count && i < static_cast<int32_t>(m_IceCreamSift.size()); ++i)
    for (const auto& sprinkle : m_IceCreamSift[static_cast<size_t>(i)].second) {
      Engine::GameObject* g = sprinkle.get();
      if (!g) continue;
      // Shown before it is coloured: with random colours asked for and m_Colors empty, the
      // sprinkle still appears, in the tint it had.
      g->SetActive(true);
      if (!random)
        Tint(g, colour);
      else if (!m_Colors.empty())
        Tint(g, m_Colors[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(m_Colors.size())))]);
    }
}

// m_Count is left unchanged, because RemoveSift walks the same range; a caller that empties the
// cone zeroes it after both.
void IceCream::RemoveIceCream() {
  for (int32_t i = 0; i < m_Count && i < static_cast<int32_t>(m_IceCreamSift.size()); ++i)
    Show(m_IceCreamSift[static_cast<size_t>(i)].first, false);
}

void IceCream::RemoveSift() {
  for (int32_t i = 0; i < m_Count && i < static_cast<int32_t>(m_IceCreamSift.size()); ++i)
    for (const auto& sprinkle : m_IceCreamSift[static_cast<size_t>(i)].second) Show(sprinkle, false);
}

void IceCream::VisitFields(Engine::FieldVisitor& v) {
  Engine::Behaviour::VisitFields(v);
  v("m_Count", m_Count);
  v("m_Collider", m_Collider);
  v("m_FallenObject", m_FallenObject);
  v("m_Colors", m_Colors);
}
