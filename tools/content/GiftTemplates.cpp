#include "tools/content/GiftTemplates.hpp"

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/maths/Color.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "game/GravityObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/XmasGiftOpen.hpp"
#include "tools/content/ContentSet.hpp"
#include "tools/content/Workbench.hpp"

namespace GiftTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

constexpr float kToySize = 0.6f;

// What a gift needs to be touched and to fall onto the ground: a unit collider and its bottom edge.
void Touchable(GameObject* object, float size) {
  object->AddComponent<Engine::BoxCollider2D>()->set_size({1, 1});
  auto* bottom = object->AddComponent<ObjectBottom>();
  bottom->m_Center = {0, -size / 2, 0};
  bottom->m_Width = size;
}

struct Look {
  Color box;
  Color toys[2];
};

const Look kLooks[kGifts.size()] = {
    {Color(0.85f, 0.15f, 0.2f, 1), {Color(1, 0.9f, 0.3f, 1), Color(0.3f, 0.7f, 1, 1)}},
    {Color(0.15f, 0.6f, 0.3f, 1), {Color(1, 0.5f, 0.8f, 1), Color(0.9f, 0.9f, 0.9f, 1)}},
    {Color(0.2f, 0.35f, 0.85f, 1), {Color(1, 0.6f, 0.2f, 1), Color(0.5f, 1, 0.5f, 1)}},
    {Color(0.95f, 0.75f, 0.2f, 1), {Color(0.6f, 0.3f, 0.9f, 1), Color(1, 0.3f, 0.3f, 1)}},
};

}  // namespace

void Build(ContentSet& set) {
  Workbench bench;
  for (size_t i = 0; i < kGifts.size(); ++i) {
    const std::string_view path = kGifts[i];
    GameObject* box = bench.Flat(std::string(path.substr(path.rfind('/') + 1)), nullptr, {}, {kBoxSize, kBoxSize},
                                 kLooks[i].box);
    Touchable(box, kBoxSize);
    box->AddComponent<GravityObject>();
    auto* open = box->AddComponent<XmasGiftOpen>();
    for (size_t t = 0; t < 2; ++t) {
      // The toys sit inside the box, in box units, and keep their size once they leave it.
      const float side = t == 0 ? -0.2f : 0.2f;
      GameObject* toy = bench.Flat("Toy" + std::to_string(t + 1), box->transform(), {side, -0.2f, 0},
                                   {kToySize, kToySize}, kLooks[i].toys[t]);
      Touchable(toy, kToySize);
      // Shown when the box pops, the toy falls to the ground.
      toy->AddComponent<GravityObject>()->m_DontUseGravityOnStart = false;
      toy->SetActive(false);
      open->gifts.emplace_back(toy->transform());
    }
    set.Add("Resources/" + std::string(path) + ".template.json", Workbench::TemplateText(*box));
  }
}

}  // namespace GiftTemplates
