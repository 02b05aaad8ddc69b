/*
 * Dresses a character by copying sprites, poses and textures from a catalogue entry onto the
 * character's own renderers. An id is first resolved to its entry, the entry's body part picks the
 * paint routine, and the draw order of the lower against the upper garment is settled last. Upper
 * and lower garments write to separate holders and texture slots, so they can be combined, while a
 * full one overwrites both sets. The worn ids are read from the character but not written here, so
 * the caller has to set them before applying for the order to match the new garment.
 */
#include "game/ClothesManager.hpp"

#include <string>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/Character.hpp"

namespace {

// A missing part, renderer or material all end as null, so callers need a single check.
Engine::Material* MaterialOf(Engine::Transform* part) {
  auto* renderer = part ? part->GetComponent<Engine::Renderer>() : nullptr;
  return renderer ? renderer->material() : nullptr;
}

void SetSkinTexture(Character& character, std::string_view name, Engine::Texture* texture) {
  if (Engine::Material* skin = MaterialOf(character.m_BodySkin.get())) skin->SetTexture(name, texture);
}

void ClearSprite(Engine::Transform* holder) {
  auto* renderer = holder ? holder->GetComponent<Engine::SpriteRenderer>() : nullptr;
  if (renderer) renderer->set_sprite(nullptr);
}

}  // namespace

// The result points into m_Clothes, so it is good only until the vector is changed. Keep a copy
// for longer use.
const ClothesParameter* ClothesManager::GetParameters(std::string_view name) const {
  for (const ClothesParameter& entry : m_Clothes)
    if (entry.m_Name == name) return &entry;
  Log::Error("ClothesManager: the catalogue has no garment " + std::string(name));
  return nullptr;
}

// The name test lets a copied entry find its id, since its address differs from the stored one.
// Both tests run at each place, so if entries 1 and 3 share a name, passing entry 3 returns 1. A
// miss is not logged.
int32_t ClothesManager::IndexOf(const ClothesParameter& p) const {
  for (size_t i = 0; i < m_Clothes.size(); ++i)
    if (&m_Clothes[i] == &p || m_Clothes[i].m_Name == p.m_Name) return static_cast<int32_t>(i);
  return -1;
}

const ClothesParameter* ClothesManager::At(int32_t id) const {
  if (id >= 0 && static_cast<size_t>(id) < m_Clothes.size()) return &m_Clothes[static_cast<size_t>(id)];
  Log::Error("ClothesManager: no clothes with the id " + std::to_string(id));
  return nullptr;
}

void ClothesManager::ApplyClothes(Character& character, int32_t id) {
  if (const ClothesParameter* p = At(id)) ApplyClothes(character, *p);
}

// An id of −1 for nothing worn answers false but also logs an error through At.
bool ClothesManager::IsFullBodyClothes(int32_t id) const {
  const ClothesParameter* p = At(id);
  return p && p->m_BodyPart == BodyPart::Full;
}

void ClothesManager::ApplyClothes(Character& character, const ClothesParameter& p) {
  switch (p.m_BodyPart) {
    case BodyPart::Upper:
      PaintUpper(character, p);
      break;
    case BodyPart::Lower:
      PaintLower(character, p);
      break;
    case BodyPart::Full:
      PaintFull(character, p);
      break;
  }
  // Runs after every body part, because a change of either garment can turn the comparison round.
  SortLowerInFront(character);
}

// Both arms share the same two sprites and differ only in pose. They are not flipped, whatever
// m_MirrorSprites says.
void ClothesManager::PaintUpper(Character& c, const ClothesParameter& p) {
  SetTransform(c.m_ArmRightSprite1.get(), p.m_Right1, p.m_Sprite1.get(), false);
  SetTransform(c.m_ArmRightSprite2.get(), p.m_Right2, p.m_Sprite2.get(), false);
  SetTransform(c.m_ArmLeftSprite1.get(), p.m_Left1, p.m_Sprite1.get(), false);
  SetTransform(c.m_ArmLeftSprite2.get(), p.m_Left2, p.m_Sprite2.get(), false);
  SetTransform(c.m_BodySprite.get(), p.m_Body, p.m_BodySprite.get(), false);
  SetSkinTexture(c, kUpperTexture, p.m_BodyTexture.get());
  // Called for garments without a skirt too, as this is what hides the skirt of the previous one.
  PaintSkirt(c, p);
}

// The skirt is left alone, so one that came with the upper garment survives a change of the lower
// one.
void ClothesManager::PaintLower(Character& c, const ClothesParameter& p) {
  SetTransform(c.m_LegRightSprite1.get(), p.m_Right1, p.m_Sprite1.get(), false);
  SetTransform(c.m_LegRightSprite2.get(), p.m_Right2, p.m_Sprite2.get(), false);
  SetTransform(c.m_LegLeftSprite1.get(), p.m_Left1, p.m_Sprite1.get(), p.m_MirrorSprites);
  SetTransform(c.m_LegLeftSprite2.get(), p.m_Left2, p.m_Sprite2.get(), p.m_MirrorSprites);
  SetTransform(c.m_BodySprite2.get(), p.m_Body, p.m_BodySprite2.get(), false);
  SetSkinTexture(c, kLowerTexture, p.m_BodyTexture.get());
}

// The arms use the plain poses and sprites, the legs the m_Full* ones. Both body holders take the
// same m_Body pose.
void ClothesManager::PaintFull(Character& c, const ClothesParameter& p) {
  SetTransform(c.m_ArmRightSprite1.get(), p.m_Right1, p.m_Sprite1.get(), false);
  SetTransform(c.m_ArmRightSprite2.get(), p.m_Right2, p.m_Sprite2.get(), false);
  SetTransform(c.m_ArmLeftSprite1.get(), p.m_Left1, p.m_Sprite1.get(), false);
  SetTransform(c.m_ArmLeftSprite2.get(), p.m_Left2, p.m_Sprite2.get(), false);
  SetTransform(c.m_LegRightSprite1.get(), p.m_FullRight1, p.m_FullSprite1.get(), false);
  SetTransform(c.m_LegRightSprite2.get(), p.m_FullRight2, p.m_FullSprite2.get(), false);
  SetTransform(c.m_LegLeftSprite1.get(), p.m_FullLeft1, p.m_FullSprite1.get(), p.m_MirrorSprites);
  SetTransform(c.m_LegLeftSprite2.get(), p.m_FullLeft2, p.m_FullSprite2.get(), p.m_MirrorSprites);
  SetTransform(c.m_BodySprite2.get(), p.m_Body, p.m_BodySprite2.get(), false);
  SetTransform(c.m_BodySprite.get(), p.m_Body, p.m_BodySprite.get(), false);
  SetSkinTexture(c, kUpperTexture, p.m_BodyTexture.get());
  SetSkinTexture(c, kLowerTexture, p.m_FullBodyTexture.get());
  PaintSkirt(c, p);
}

// Shows or hides the skirt by whether the entry has a skirt texture. A character without a skirt
// object is skipped, and the bone is moved only if there is one.
void ClothesManager::PaintSkirt(Character& c, const ClothesParameter& p) {
  Engine::Transform* skirt = c.m_Skirt.get();
  if (!skirt) return;
  if (!p.m_SkirtTexture) {
    skirt->gameObject()->SetActive(false);
    return;
  }
  skirt->gameObject()->SetActive(true);
  if (Engine::Material* material = MaterialOf(skirt)) material->set_mainTexture(p.m_SkirtTexture.get());
  if (c.m_SkirtBone) c.m_SkirtBone->set_localPosition(p.m_SkirtPosition);
}

// Equal priorities keep the upper garment in front: lower 3 against upper 2 sets 1, while 2
// against 2 sets 0. On an early return the material keeps its earlier value.
void ClothesManager::SortLowerInFront(Character& c) {
  // Tested before At, so a character wearing only one garment does not log an error.
  if (c.m_ClothesLowerID < 0 || c.m_ClothesUpperID < 0) return;
  const ClothesParameter* lower = At(c.m_ClothesLowerID);
  const ClothesParameter* upper = At(c.m_ClothesUpperID);
  Engine::Material* skin = MaterialOf(c.m_BodySkin.get());
  if (!lower || !upper || !skin) return;
  skin->SetFloat(kLowerInFront, lower->m_TexturePriority > upper->m_TexturePriority ? 1.0f : 0.0f);
}

// Neither the worn ids nor "_LowerInFront" is touched.
void ClothesManager::ResetClothes(Character& c) {
  for (Engine::Transform* holder :
       {c.m_ArmRightSprite1.get(), c.m_ArmRightSprite2.get(), c.m_ArmLeftSprite1.get(), c.m_ArmLeftSprite2.get(),
        c.m_LegRightSprite1.get(), c.m_LegRightSprite2.get(), c.m_LegLeftSprite1.get(), c.m_LegLeftSprite2.get(),
        c.m_BodySprite.get(), c.m_BodySprite2.get()})
    ClearSprite(holder);
  SetSkinTexture(c, kLowerTexture, nullptr);
  SetSkinTexture(c, kUpperTexture, nullptr);
  if (c.m_Skirt) c.m_Skirt->gameObject()->SetActive(false);
}

void ClothesManager::SetTransform(Engine::Transform* holder, const TransformStruct& pose, Engine::Sprite* sprite,
                                  bool mirror) {
  if (!holder) return;
  holder->gameObject()->SetActive(sprite != nullptr);
  auto* renderer = holder->GetComponent<Engine::SpriteRenderer>();
  // The pose is left as it was when there is no sprite, since the holder is hidden anyway.
  if (!sprite) {
    if (renderer) renderer->set_sprite(nullptr);
    return;
  }
  if (renderer) {
    renderer->set_sprite(sprite);
    // Written on every call, so the flip of a mirrored garment does not stay on the holder for the
    // next one.
    renderer->set_flipX(mirror);
  }
  holder->set_localPosition(pose.m_Position);
  holder->set_localEulerAngles(pose.m_Rotation);
  holder->set_localScale(pose.m_Scale);
}

void ClothesManager::VisitFields(Engine::FieldVisitor& v) {
  // The order of the entries is part of the data: ids are places in this list, so inserting or
  // moving an entry changes what an id stands for.
  v("m_Clothes", m_Clothes);
}
