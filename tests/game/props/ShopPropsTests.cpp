/*
 * Checks how a shopping bag, a character's hand, banknotes and a shelf line accept or refuse one
 * another. The fixture gives a character a right hand that takes right-hand items, and helpers
 * build bags and notes standing on the ground. Most steps are real drags that end at the receiver,
 * after which parents, counts and poses tell who took the item. The last test asks the acceptance
 * methods directly, with the pressed and mounted states set by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/CharacterTriggerHand.hpp"
#include "game/GravityObject.hpp"
#include "game/HoldingObject.hpp"
#include "game/ObjectBottom.hpp"
#include "game/props/MoneyMountOnly.hpp"
#include "game/props/ShopCart.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "tests/game/props/PropsTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A layer index, handed to set_layer as it is, not a shifted mask.
constexpr int32_t kIgnoreRaycastLayer = 2;

// Floor 0 with its ground's top at y 1 and a character at x 0 whose right hand (a trigger that
// touches pass through) takes what is held in it.
class ShopPropsTest : public CharacterPropsTest {
 protected:
  void SetUp() override {
    CharacterPropsTest::SetUp();
    MakeGround("Ground", -20, 20, 1);
    kid = MakeCharacter("Kid", {0, 1, 0});
    Transform* part = kid->transform()->Find(Character::kRightHand);
    part->set_localPosition({0.12f, 0.3f, 0});
    Triggering(part->gameObject(), {0.3f, 0.3f});
    part->gameObject()->set_layer(kIgnoreRaycastLayer);
    part->gameObject()->AddComponent<ObjectBottom>();
    hand = part->gameObject()->AddComponent<CharacterTriggerHand>();
    // The bag and the apple are given this same type, so the hand could take either of them when
    // empty.
    hand->m_AvailableTypes = {MountType::RightHand};
    hand->m_CanOrder = false;
  }
  // Reuses a collider that is already there and adds one otherwise, so it serves both bare
  // children and objects that come with a collider.
  static void Triggering(GameObject* object, Engine::Vector2 size) {
    auto* collider = object->GetComponent<Engine::BoxCollider2D>();
    if (!collider) collider = object->AddComponent<Engine::BoxCollider2D>();
    collider->set_isTrigger(true);
    collider->set_size(size);
    object->AddComponent<Engine::Rigidbody2D>()->set_bodyType(Engine::RigidbodyType2D::Kinematic);
  }
  // A bag held up in the hand, its handle's tween of 0.2 s on "ShopBagHolder" and its shelf line.
  ShopCart* Bag(float x) {
    auto* arms = MakeStanding<ArmsUpMount>("Bag", {x, 1.5f, 0});
    arms->m_Type = MountType::RightHand;
    arms->m_Scale = {0.25f, 0.25f, 0.25f};
    arms->m_Position = {0, 0, 0.01f};  // turned round: in front of the wearer
    GameObject* handle = GameObject::Create("ShopBagHolder", arms->transform());
    // No angles are set here; the tests expect the handle at 90 degrees when up and at 0 when
    // down.
    auto* swing = handle->AddComponent<TweenRotation>();
    swing->duration = 0.2f;
    swing->ignoreTimeScale = false;
    swing->set_enabled(false);
    GameObject* inside = GameObject::Create("Inside", arms->transform());
    Triggering(inside, {1, 1});
    inside->AddComponent<HoldingObject>();
    // The cart is added last, when the handle and the inside it works with already exist.
    return arms->gameObject()->AddComponent<ShopCart>();
  }
  MoneyMountOnly* Note(const std::string& name, float x) {
    auto* note = MakeStanding<MoneyMountOnly>(name, {x, 1.5f, 0});
    note->gameObject()->set_tag("Money");
    Triggering(note->gameObject(), {1, 1});
    note->gameObject()->AddComponent<GravityObject>();
    note->m_AvailableTags = {"Money"};
    // The offset and turn of one place in the stack; place n gets n times both, so place 2 lies at
    // (0.2, 0.1, -0.02), turned by 8 degrees.
    note->m_Position = {0.1f, 0.05f, -0.01f};
    note->m_Rotation = {0, 0, 4};
    return note;
  }
  // The finger lets go 0.4 below the given point, so callers pass the receiver's own position and
  // do not correct for it.
  void DragTo(GameObject* object, Vector3 to) {
    DragWorld({object->transform()->position(), to - Vector3(0, 0.4f, 0)}, 20, mainCamera());
  }
  // Maps angles above 180 to negative ones, so that a handle resting a hair below zero, say at
  // 359.9995, reads as -0.0005 and still passes a check near 0.
  static float HandleAngle(const ShopCart& bag) {
    float z = bag.m_RotationTween->transform()->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }

  Character* kid = nullptr;
  CharacterTriggerHand* hand = nullptr;
};

TEST_F(ShopPropsTest, TheBagsHandleSwingsUpWhileCarriedAndStaysUpInAHand) {
  ShopCart* bag = Bag(-5);
  Step();
  EXPECT_EQ(bag->transform()->Find("ShopBagHolder")->GetComponent<TweenRotation>(), bag->m_RotationTween.get());
  DragTo(bag->gameObject(), hand->transform()->position());
  // Longer than the handle's swing of 0.2 s, so the angle is read at rest.
  StepSeconds(0.3f);
  ASSERT_TRUE(hand->IsHoldingShopBag());
  EXPECT_NEAR(90, HandleAngle(*bag), 1e-3f) << "kept up in the hand";

  DragWorld({bag->transform()->position(), {-6, 4, 0}}, 20, mainCamera());
  StepSeconds(0.5f);
  EXPECT_FALSE(hand->IsHoldingShopBag());
  EXPECT_NEAR(0, HandleAngle(*bag), 1e-3f) << "released elsewhere, it swings down";
}

TEST_F(ShopPropsTest, WhatIsGivenToAHandHoldingTheBagGoesIntoIt) {
  ShopCart* bag = Bag(-5);
  auto* apple = MakeStanding<ArmsUpMount>("Apple", {-8, 1.5f, 0});
  apple->m_Type = MountType::RightHand;
  Step();
  DragTo(bag->gameObject(), hand->transform()->position());
  // The bag must be in the hand before the apple arrives; otherwise the hand itself could take the
  // apple and the rest would prove nothing.
  ASSERT_TRUE(hand->IsHoldingShopBag());
  DragTo(apple->gameObject(), hand->transform()->position());
  StepSeconds(0.5f);
  // Held but not mounted: the apple hangs in the bag's inside, while the hand still counts the bag
  // as its mounted object.
  EXPECT_FALSE(apple->m_IsMounted);
  EXPECT_TRUE(apple->m_IsHolding);
  EXPECT_EQ(bag->transform()->Find("Inside"), apple->transform()->parent());
  EXPECT_EQ(bag->GetComponent<ArmsUpMount>(), hand->m_MountedObject.get());
}

TEST_F(ShopPropsTest, NotesStackInPlacesOneToFiveOnTheFirstNote) {
  MoneyMountOnly* base = Note("Note1", 4);
  MoneyMountOnly* second = Note("Note2", -4);
  MoneyMountOnly* third = Note("Note3", -6);
  Step();
  // The order of the drops decides the places: the second note gets place 1 and the third place 2.
  DragTo(second->gameObject(), base->transform()->position());
  DragTo(third->gameObject(), base->transform()->position());
  Step();
  EXPECT_EQ(base->transform(), second->transform()->parent());
  EXPECT_EQ(base->transform(), third->transform()->parent());
  EXPECT_EQ(1, second->m_Count);
  EXPECT_EQ(2, third->m_Count);
  // On a stacked note the count is its own place; on the base it is the next one to give out, 3
  // after two notes.
  EXPECT_EQ(3, base->m_Count);
  EXPECT_EQ(Vector3(0.2f, 0.1f, -0.02f), third->transform()->localPosition());
  EXPECT_NEAR(8, third->transform()->localEulerAngles().z, 1e-3f);
  // The lookup must find no collider at all, so a touch lands on the base instead.
  EXPECT_FALSE(second->GetComponent<Engine::BoxCollider2D>()) << "a stacked note is not touchable";
  EXPECT_FALSE(second->GetComponent<GravityObject>()->m_UseGravity);

  // Raises the count by hand instead of stacking more notes. The next note would get place 9 but
  // is held to 5, which gives 5 times the offset: (0.5, 0.25, -0.05).
  base->m_Count = 9;
  MoneyMountOnly* last = Note("Note4", -8);
  Step();
  DragTo(last->gameObject(), base->transform()->position());
  Step();
  EXPECT_EQ(5, last->m_Count) << "places beyond five use the fifth";
  EXPECT_EQ(Vector3(0.5f, 0.25f, -0.05f), last->transform()->localPosition());
}

TEST_F(ShopPropsTest, ANoteTakesOnlyNotesNotHeldUpAndNoShelfLineTakesANote) {
  MoneyMountOnly* note = Note("Note1", -4);
  MoneyMountOnly* other = Note("Note2", -2);
  GameObject* box = MakeObject<GravityObject>("Box", {2, 3, 0})->gameObject();
  // The box shares the notes' tag but has no note component, so the tag alone must not be enough
  // to stack on it.
  box->set_tag("Money");
  auto* line = GameObject::Create("Shelf", MakeObject<GravityObject>("Trolley", {6, 2, 0})->transform())
                   ->AddComponent<HoldingObject>();
  Step();
  // Puts the note in the state it has under a finger, without a drag, before asking what it may
  // join.
  note->SetPressed(true);
  EXPECT_TRUE(note->CanAddToTarget(other->gameObject()));
  EXPECT_FALSE(note->CanAddToTarget(box)) << "a money box is no note";
  auto* arms = other->gameObject()->AddComponent<ArmsUpMount>();
  // Set directly, since no character takes part; the same target was accepted just before, so this
  // flag alone turns the answer.
  arms->m_IsMounted = true;
  EXPECT_FALSE(note->CanAddToTarget(other->gameObject())) << "held up by a character";
  other->GetComponent<GravityObject>()->SetPressed(true);
  EXPECT_FALSE(line->CanAddObject(other->gameObject()));
  // The box has the same tag and is pressed in the same way, so its acceptance shows that neither
  // of these made the line refuse the note.
  box->GetComponent<GravityObject>()->SetPressed(true);
  EXPECT_TRUE(line->CanAddObject(box));
}

}  // namespace
}  // namespace GameTesting
