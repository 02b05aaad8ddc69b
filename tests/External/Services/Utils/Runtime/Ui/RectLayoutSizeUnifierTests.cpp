/*
 * Checks a component that pushes one size and pivot to colliders, sprites, particle systems and
 * other unifiers linked to it. Most tests call UpdateWithSize directly and compare what arrives at
 * the targets. The last one lets frames run, to show when the component pushes by itself. A
 * counter on each emitter tells whether a push restarted it, which should happen only if a value
 * really changed.
 */
#include "External/Services/Utils/Runtime/Ui/RectLayoutSizeUnifier.hpp"

#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using namespace Engine;
using Quillon::Services::Utils::RectLayoutSizeUnifier;

// Counts how often its object was switched on: an emitter restart.
class ActivationCounter : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "ActivationCounter";
  void OnEnable() override { ++enables; }
  int32_t enables = 0;
};

class RectLayoutSizeUnifierTest : public Testing::WorldTest {
 protected:
  RectLayoutSizeUnifier* MakeUnifier(const char* name, Vector2 size) {
    auto* rect = GameObject::Create(name)->AddComponent<RectTransform>();
    rect->set_sizeDelta(size);
    auto* unifier = rect->gameObject()->AddComponent<RectLayoutSizeUnifier>();
    // Reset is called by hand before a test fills in the lists of targets.
    unifier->Reset();
    return unifier;
  }
  // The counter is set back to zero after it is added, so the activation from creating it is not
  // taken for a restart.
  ParticleSystem* MakeEmitter(ActivationCounter** counter) {
    GameObject* object = GameObject::Create("Emitter");
    auto* particles = object->AddComponent<ParticleSystem>();
    *counter = object->AddComponent<ActivationCounter>();
    (*counter)->enables = 0;
    return particles;
  }
};

TEST_F(RectLayoutSizeUnifierTest, CollidersCoverTheRectWhateverThePivot) {
  RectLayoutSizeUnifier* unifier = MakeUnifier("Master", {1, 1});
  auto* box = GameObject::Create("Box")->AddComponent<BoxCollider2D>();
  auto* view = GameObject::Create("View")->AddComponent<SpriteRenderer>();
  unifier->_boxColliders.emplace_back(box);
  unifier->_spriteViews.emplace_back(view);
  // With the pivot at (0, 0) the rect reaches from the origin to (200, 100), so the collider is
  // offset by (0.5 - pivot) * size = (100, 50). With a centred pivot the offset is zero.
  unifier->UpdateWithSize({200, 100}, {0, 0});
  EXPECT_EQ(Vector2(200, 100), box->size());
  EXPECT_EQ(Vector2(100, 50), box->offset());
  EXPECT_EQ(Vector2(200, 100), view->size());
  EXPECT_EQ(Vector2(200, 100), unifier->prevSize());
  unifier->UpdateWithSize({200, 100}, {0.5f, 0.5f});
  EXPECT_EQ(Vector2::zero, box->offset());
  EXPECT_EQ(Vector2(0.5f, 0.5f), unifier->prevPivot());
}

TEST_F(RectLayoutSizeUnifierTest, ParticleMaximumFollowsTheAreaAndRestartsOnChange) {
  ActivationCounter* counter = nullptr;
  ParticleSystem* particles = MakeEmitter(&counter);
  // The second value is particles per unit of area: 150 * 33 * 0.01 = 49.5, which becomes 50.
  RectLayoutSizeUnifier::ParticlesMaxCount record{particles, 0.01f};
  record.UpdateCount({150, 33});
  EXPECT_EQ(50, particles->main.maxParticles);
  EXPECT_EQ(1, counter->enables);
  // The same size gives the same maximum, so the emitter is not restarted a second time.
  record.UpdateCount({150, 33});
  EXPECT_EQ(1, counter->enables);
  RectLayoutSizeUnifier::ParticlesMaxCount huge{particles, 1e30f};
  // The product would be 1e42, too large for int32_t and even for float, so the count has to be
  // limited before it is converted.
  huge.UpdateCount({1e6f, 1e6f});
  EXPECT_EQ(INT32_MAX, particles->main.maxParticles);
}

TEST_F(RectLayoutSizeUnifierTest, BoxShapeIsRewrittenOnlyWhenItsScaleChanges) {
  RectLayoutSizeUnifier* unifier = MakeUnifier("Master", {1, 1});
  ActivationCounter* boxCounter = nullptr;
  ActivationCounter* coneCounter = nullptr;
  ParticleSystem* box = MakeEmitter(&boxCounter);
  box->shape.shapeType = ParticleSystemShapeType::Box;
  box->shape.scale = {1, 1, 7};
  ParticleSystem* cone = MakeEmitter(&coneCounter);
  unifier->_shapeModules = {box, cone};
  // The padding comes off on both sides: 200 - 20 = 180 and 100 - 20 = 80. The depth of 7 is kept.
  unifier->_shapeModulePadding = 10;
  unifier->UpdateWithSize({200, 100}, {0.5f, 0.5f});
  // The second push works out the same scale, so the box's counter stays at 1. The cone is not a
  // box and is neither resized nor restarted.
  unifier->UpdateWithSize({200, 100}, {0.5f, 0.5f});
  EXPECT_EQ(Vector3(180, 80, 7), box->shape.scale);
  EXPECT_EQ(1, boxCounter->enables);
  EXPECT_EQ(Vector3::one, cone->shape.scale);
  EXPECT_EQ(0, coneCounter->enables);
}

TEST_F(RectLayoutSizeUnifierTest, LinkedUnifiersAreSizedOncePerPushEvenInACycle) {
  RectLayoutSizeUnifier* a = MakeUnifier("A", {1, 1});
  RectLayoutSizeUnifier* b = MakeUnifier("B", {1, 1});
  RectLayoutSizeUnifier* gone = MakeUnifier("Gone", {1, 1});
  auto* box = GameObject::Create("Box")->AddComponent<BoxCollider2D>();
  b->_boxColliders.emplace_back(box);
  // The links contain a destroyed unifier, a way back to a, and b itself. The push has to skip the
  // first and stop at unifiers it has already sized, or it would never end.
  a->_linkedUnifiers = {gone, b};
  b->_linkedUnifiers = {a, b};
  Object::DestroyImmediate(gone);
  a->UpdateWithSize({300, 40}, {1, 1});
  EXPECT_EQ(Vector2(300, 40), b->_rectLayout->rect().size());
  EXPECT_EQ(Vector2(1, 1), b->prevPivot());
  // With the pivot at (1, 1) the rect's centre lies at (0.5 - 1) * (300, 40) = (-150, -20).
  EXPECT_EQ(Vector2(-150, -20), box->offset());
}

TEST_F(RectLayoutSizeUnifierTest, PushesOnceInPlayAndEveryFrameInEditMode) {
  RectLayoutSizeUnifier* unifier = MakeUnifier("Master", {120, 60});
  auto* box = GameObject::Create("Box")->AddComponent<BoxCollider2D>();
  unifier->_boxColliders.emplace_back(box);
  EXPECT_TRUE(RectLayoutSizeUnifier::allStatic()->value()->Contains(unifier));
  Step();
  EXPECT_EQ(Vector2(120, 60), box->size());
  // In play mode the component removes itself after its one push and leaves the static set, while
  // its object stays.
  EXPECT_EQ(nullptr, GameObject::Find("Master")->GetComponent<RectLayoutSizeUnifier>());
  EXPECT_FALSE(RectLayoutSizeUnifier::allStatic()->value()->Contains(unifier));

  Application::SetEditMode(true);
  RectLayoutSizeUnifier* edited = MakeUnifier("Edited", {10, 20});
  Step();
  // The rect is resized after a push has already happened, so only a component that is still there
  // and pushes again can report the new size.
  edited->_rectLayout->set_sizeDelta({30, 40});
  Step();
  EXPECT_EQ(Vector2(30, 40), edited->prevSize());
  // Edit mode is set through a static call and not on an object of this test, so it is switched
  // off again. A failed EXPECT does not leave the test, so this line is still reached.
  Application::SetEditMode(false);
}

}  // namespace
