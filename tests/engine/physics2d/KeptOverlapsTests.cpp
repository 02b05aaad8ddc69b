/*
 * Play builds a random scene, changes and steps it, and returns the trigger callbacks of each
 * step; the test runs it twice per seed and compares the logs. Every random choice comes from one
 * generator and must be drawn alike in both runs, or they would play different scenes. The
 * recorder's log and the project settings outlive a run, so Play clears them itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/physics2d/TriggerPass2D.hpp"
#include "engine/scenes/ProjectSettings.hpp"
#include "engine/testing/TriggerRecorder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/engine/physics2d/Physics2DSamples.hpp"

// The trigger pass keeps the overlaps of colliders that did not change since the last pass. These
// tests play one seeded scene of moves and changes twice: as it is, and with every collider's
// transform written before each step, so that every overlap is found again; the callbacks must match.
namespace Engine {
namespace {

using Lines = std::vector<std::string>;
using Physics2DSamples::MakeBox;
using Testing::TriggerRecorder;

// Jumps away from what it enters: a change made by a receiver during the pass.
class Jumper : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Jumper";
  // Moving here changes overlaps while callbacks are being sent, and both runs must still agree
  // afterwards.
  void OnTriggerEnter2D(Collider2D*) override { transform()->Translate(3, 0, 0); }
};

class KeptOverlapsTest : public Testing::WorldTest {
 protected:
  // The pointers do not own anything. Both are set to null once the object is destroyed, and the
  // slot stays in the list.
  struct Piece {
    GameObject* object;
    Collider2D* collider;
  };

  // One run of the scene from the seed: the callbacks of each step.
  std::vector<Lines> Play(uint32_t seed, bool findEveryOverlapAgain) {
    // Distributions may give other numbers with another standard library, so a seed names a scene
    // only within one build. That is enough, as both runs are compared in the same process.
    std::mt19937 random(seed);
    auto chance = [&](float p) { return std::uniform_real_distribution<float>(0, 1)(random) < p; };
    auto number = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    // The count must not be zero, as count - 1 would wrap to the largest size_t.
    auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    std::vector<Piece> pieces;
    int32_t made = 0;
    auto make = [&](Transform* parent) {
      // The counter keeps rising for replacements, so a name is not used twice within a run.
      std::string name = "C" + std::to_string(made++);
      Vector3 at(number(-3, 3), number(-3, 3), 0);
      Collider2D* collider = nullptr;
      if (chance(0.5f)) {
        collider = MakeBox(name, at, {number(0.3f, 2.5f), number(0.3f, 2.5f)}, parent);
      } else {
        GameObject* object = GameObject::Create(name, parent);
        object->transform()->set_position(at);
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->set_radius(number(0.2f, 1.2f));
        collider = circle;
      }
      GameObject* object = collider->gameObject();
      collider->set_isTrigger(chance(0.4f));
      // Only root pieces get a body of their own; children rely on their parent's, if it has one.
      // Of the bodies, about 60% are dynamic and 20% each kinematic and static.
      if (!parent && chance(0.7f))
        object->AddComponent<Rigidbody2D>()->set_bodyType(
            chance(0.6f) ? RigidbodyType2D::Dynamic : chance(0.5f) ? RigidbodyType2D::Kinematic : RigidbodyType2D::Static);
      object->AddComponent<TriggerRecorder>();
      if (chance(0.1f)) object->AddComponent<Jumper>();
      pieces.push_back({object, collider});
    };
    for (int32_t i = 0; i < 14; ++i) make(nullptr);
    // Parents are picked from the first 14 pieces, which are roots, so the hierarchy is at most
    // two levels deep.
    for (int32_t i = 0; i < 6; ++i) make(pieces[pick(14)].object->transform());

    std::vector<Lines> steps;
    for (int32_t step = 0; step < 60; ++step) {
      for (int32_t change = 0; change < 4; ++change) {
        Piece& p = pieces[pick(pieces.size())];
        if (!p.object) continue;  // destroyed
        // One draw selects the kind of change, and the width of each band is its share: 45% are
        // moves, 7% trigger switches, and so on.
        const float what = number(0, 1);
        if (what < 0.45f) {
          p.object->transform()->Translate(number(-1.5f, 1.5f), number(-1.5f, 1.5f), 0);
        } else if (what < 0.52f) {
          p.collider->set_isTrigger(!p.collider->isTrigger());
        } else if (what < 0.59f) {
          p.collider->set_enabled(!p.collider->enabled());
        } else if (what < 0.65f) {
          p.object->SetActive(!p.object->activeSelf());
        } else if (what < 0.71f) {
          // Toggles between the two layers that the collision matrix change below sets apart.
          p.object->set_layer(p.object->layer() == 0 ? 9 : 0);
        } else if (what < 0.77f) {
          if (auto* box = dynamic_cast<BoxCollider2D*>(p.collider)) box->set_size({number(0.3f, 3), number(0.3f, 3)});
          p.collider->set_offset({number(-0.5f, 0.5f), 0});
        } else if (what < 0.83f) {
          // The body may sit on the parent, so one change can affect several colliders; true also
          // finds it on inactive objects.
          if (auto* body = p.object->GetComponentInParent<Rigidbody2D>(true)) {
            if (chance(0.5f))
              body->set_simulated(!body->simulated());
            else
              body->set_bodyType(chance(0.5f) ? RigidbodyType2D::Static : RigidbodyType2D::Kinematic);
          }
        } else if (what < 0.87f) {
          p.object->transform()->set_localScale({number(0.5f, 2), number(0.5f, 2), 1});
        } else if (what < 0.9f) {
          p.object->transform()->Rotate(0, 0, number(0, 90));
        } else if (what < 0.94f) {
          // The pointer is copied because the loop below clears p itself.
          GameObject* gone = p.object;
          // The loop still reads the transform after this call, so it depends on Destroy not
          // freeing the object at once.
          Object::Destroy(gone);
          for (Piece& q : pieces)
            if (q.object && q.object->transform()->IsChildOf(*gone->transform())) q = {nullptr, nullptr};
          // Keeps the scene from emptying. The list may reallocate here, so p must not be used
          // after this call.
          make(nullptr);
        } else {
          // The single entry has every bit set but bit 9, which parts layers 0 and 9; an empty
          // list restores the default.
          ProjectSettings::current().layerCollisionMatrix = chance(0.5f) ? std::vector<uint32_t>{~(1u << 9)}
                                                                         : std::vector<uint32_t>{};
        }
      }
      if (findEveryOverlapAgain)
        for (const Piece& p : pieces)
          if (p.object) p.object->transform()->set_localPosition(p.object->transform()->localPosition());
      // Lines logged while the changes were made are dropped, so each entry holds only what Step
      // sent.
      TriggerRecorder::log().clear();
      Step();
      steps.push_back(TriggerRecorder::log());
    }
    for (const Piece& p : pieces)
      if (p.object && !p.object->transform()->parent()) Object::Destroy(p.object);
    ProjectSettings::current().layerCollisionMatrix.clear();
    // The extra step lets the destroyed objects leave the world before the next run starts.
    Step();
    return steps;
  }
};

TEST_F(KeptOverlapsTest, KeptOverlapsGiveTheCallbacksOfOverlapsFoundAgainAtEveryStep) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    std::vector<Lines> kept = Play(seed, false);
    std::vector<Lines> foundAgain = Play(seed, true);
    // The loop indexes both lists by one count, so a difference in length has to stop the test.
    ASSERT_EQ(foundAgain.size(), kept.size());
    size_t callbacks = 0;
    for (size_t step = 0; step < kept.size(); ++step) {
      EXPECT_EQ(foundAgain[step], kept[step]) << "seed " << seed << ", step " << step + 1;
      callbacks += kept[step].size();
    }
    // Two silent runs would also match, so each seed must produce enough callbacks to make the
    // comparison mean something.
    EXPECT_GT(callbacks, 100u) << "seed " << seed << ": the scene should touch often";
  }
}

}  // namespace
}  // namespace Engine
