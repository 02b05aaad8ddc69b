/*
 * Checks the static Physics2D queries (rays, lines, overlaps and rays through 3D space) against
 * small scenes of boxes and circles, and follows a tap on the screen to a sprite's event trigger.
 * A test places colliders with MakeBox, runs a query straight away and compares the names found,
 * joined in result order, so a wrong order fails just as a wrong set does. Scene changes must show
 * in the next query without a frame in between; Step is called directly only where a pending
 * destroy has to be carried out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Physics2DRaycaster.hpp"
#include "tests/engine/physics2d/Physics2DSamples.hpp"

namespace Engine {
namespace {

using Physics2DSamples::MakeBox;
using QueriesTest = Testing::WorldTest;

// Joins the collider names with single spaces in the order given, so an empty list yields "". Each
// hit needs a live collider, because the name is read through the pointer without a check.
std::string Names(const std::vector<RaycastHit2D>& hits) {
  std::string names;
  for (const RaycastHit2D& hit : hits) names += (names.empty() ? "" : " ") + hit.collider()->name();
  return names;
}

// The same join for overlap results, which are plain collider pointers rather than hits.
std::string Names(const std::vector<Collider2D*>& colliders) {
  std::string names;
  for (const Collider2D* collider : colliders) names += (names.empty() ? "" : " ") + collider->name();
  return names;
}

TEST_F(QueriesTest, AMissIsTheAllZeroHit) {
  // A unit box at x = 50 begins at 49.5, far beyond the ray's length of 10.
  MakeBox("Far", {50, 0, 0});
  RaycastHit2D miss = Physics2D::Raycast({0, 0}, Vector2::right, 10);
  EXPECT_FALSE(miss);
  EXPECT_EQ(nullptr, miss.collider());
  EXPECT_EQ(nullptr, miss.transform());
  EXPECT_TRUE(miss.point().Equals(Vector2::zero));
  EXPECT_TRUE(miss.normal().Equals(Vector2::zero));
  EXPECT_EQ(0.0f, miss.distance());
  EXPECT_EQ(0.0f, miss.fraction());
}

TEST_F(QueriesTest, ARayHitsTheNearestFaceWithItsNormal) {
  // The wall spans x 4 to 6 and y -2 to 2, so a ray along y = 1 meets its left face at x = 4.
  MakeBox("Wall", {5, 0, 0}, {2, 4});
  auto* circle = GameObject::Create("Ball")->AddComponent<CircleCollider2D>();
  circle->transform()->set_position({-5, 0, 0});
  RaycastHit2D hit = Physics2D::Raycast({0, 1}, {3, 0}, 10);  // the direction need not be unit length
  ASSERT_TRUE(hit);
  EXPECT_EQ("Wall", hit.collider()->name());
  EXPECT_EQ(hit.collider()->transform(), hit.transform());
  EXPECT_NEAR(4, hit.distance(), 1e-5f);
  // The fraction is the distance over the ray's length: 4 / 10. The direction's own length of 3
  // plays no part in it.
  EXPECT_NEAR(0.4f, hit.fraction(), 1e-6f);
  EXPECT_EQ(Vector2(4, 1), hit.point());
  EXPECT_EQ(Vector2(-1, 0), hit.normal());
  // The ball keeps its default radius of 0.5, so its near side is at x = -4.5.
  EXPECT_NEAR(4.5f, Physics2D::Raycast({0, 0}, Vector2::left).distance(), 1e-5f);
  // The face is 4 away, so a length of 3.9 stops just short. The two line casts below test the
  // same limit by end point: x = 4.5 passes the face and 3.5 does not.
  EXPECT_FALSE(Physics2D::Raycast({0, 1}, Vector2::right, 3.9f));
  EXPECT_EQ("Wall", Physics2D::Linecast({0, 1}, {4.5f, 1}).collider()->name());
  EXPECT_FALSE(Physics2D::Linecast({0, 1}, {3.5f, 1}));
}

TEST_F(QueriesTest, ARayStartingInsideHitsAtDistanceZeroUnlessTheSettingSaysNo) {
  MakeBox("Room", {0, 0, 0}, {4, 4});
  MakeBox("Next", {5, 0, 0}, {2, 2});
  RaycastHit2D hit = Physics2D::Raycast({1, 1}, Vector2::right);
  EXPECT_EQ("Room", hit.collider()->name());
  EXPECT_EQ(0.0f, hit.distance());
  EXPECT_EQ(Vector2(1, 1), hit.point());
  // A start inside has no face to take a normal from, so the normal is the reverse of the ray's
  // direction.
  EXPECT_EQ(Vector2(-1, 0), hit.normal());
  EXPECT_EQ("Room Next", Names(Physics2D::RaycastAll({1, 0}, Vector2::right)));
  EXPECT_EQ("Room", Names(Physics2D::RaycastAll({1, 0}, Vector2::zero)));  // a ray of no length

  // With the setting off, Room is skipped because the rays start inside it, and the search goes on
  // to Next rather than ending in a miss.
  Physics2D::set_queriesStartInColliders(false);
  EXPECT_EQ("Next", Physics2D::Raycast({1, 1}, Vector2::right).collider()->name());
  EXPECT_EQ("Next", Names(Physics2D::RaycastAll({1, 0}, Vector2::right)));
  // A ray of no length touches nothing but the collider it starts in, so with that one skipped
  // nothing is left.
  EXPECT_FALSE(Physics2D::Raycast({1, 0}, Vector2::right, 0));
}

TEST_F(QueriesTest, HitsComeNearestFirstThenByInstanceId) {
  // Second is created before First but lies farther away, which shows that distance outranks
  // creation order.
  MakeBox("Second", {3, 0, 0});
  MakeBox("First", {2, 0, 0});
  MakeBox("TieA", {5, 0, 0});
  // TieB differs from TieA in z alone. A 2D ray ignores z when it measures, so both are 4.5 away
  // and the id decides.
  MakeBox("TieB", {5, 0, 1});
  EXPECT_EQ("First Second TieA TieB", Names(Physics2D::RaycastAll({0, 0}, Vector2::right)));
  // The start at x = 4.7 is inside both ties (4.5 to 5.5), so both are at distance zero and the id
  // decides again.
  EXPECT_EQ("TieA", Physics2D::Raycast({4.7f, 0}, Vector2::right).collider()->name());
  EXPECT_EQ("TieA TieB", Names(Physics2D::OverlapPointAll({5, 0})));
}

TEST_F(QueriesTest, MasksDepthsTriggersAndBodiesChooseWhatCounts) {
  BoxCollider2D* near = MakeBox("Near", {2, 0, 0});
  BoxCollider2D* deep = MakeBox("Deep", {4, 0, 10});
  BoxCollider2D* far = MakeBox("Far", {6, 0, 0});
  near->gameObject()->set_layer(8);
  // The mask has every bit but 8, so Near is passed over although it is the closest.
  EXPECT_EQ("Deep", Physics2D::Raycast({0, 0}, Vector2::right, 100, ~(1 << 8)).collider()->name());
  // The last two arguments limit the collider's z to between -1 and 1, which drops Deep at z = 10
  // and leaves Far.
  EXPECT_EQ("Far", Physics2D::Raycast({0, 0}, Vector2::right, 100, ~(1 << 8), -1, 1).collider()->name());
  EXPECT_EQ("Near", Physics2D::Raycast({0, 0}, Vector2::right, 100, 1 << 8).collider()->name());
  near->gameObject()->set_layer(2);  // Ignore Raycast is out of the default mask
  EXPECT_EQ("Deep", Physics2D::Raycast({0, 0}, Vector2::right).collider()->name());

  deep->set_isTrigger(true);
  EXPECT_EQ("Deep", Physics2D::Raycast({0, 0}, Vector2::right).collider()->name());
  // Triggers count until this is turned off; the setting governs overlaps as well as rays.
  Physics2D::set_queriesHitTriggers(false);
  EXPECT_EQ("Far", Physics2D::Raycast({0, 0}, Vector2::right).collider()->name());
  EXPECT_EQ(nullptr, Physics2D::OverlapPoint({4, 0}));

  // A body left out of the simulation takes its collider out of the queries. Far was the last
  // candidate, since Near is on an ignored layer and Deep is a trigger, so the ray now misses.
  far->gameObject()->AddComponent<Rigidbody2D>()->set_simulated(false);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, Vector2::right));
}

TEST_F(QueriesTest, DisabledInactiveAndDestroyedCollidersAreNeitherHitNorOverlapped) {
  BoxCollider2D* box = MakeBox("Box", {3, 0, 0});
  BoxCollider2D* behind = MakeBox("Behind", {6, 0, 0});
  box->set_enabled(false);
  EXPECT_EQ("Behind", Physics2D::Raycast({0, 0}, Vector2::right).collider()->name());
  EXPECT_EQ(nullptr, Physics2D::OverlapPoint({3, 0}));
  EXPECT_FALSE(box->OverlapPoint({3, 0}));
  box->set_enabled(true);
  box->gameObject()->SetActive(false);
  EXPECT_EQ("Behind", Physics2D::Raycast({0, 0}, Vector2::right).collider()->name());
  EXPECT_EQ(nullptr, Physics2D::OverlapCircle({3, 0}, 1));
  box->gameObject()->SetActive(true);
  EXPECT_EQ("Box", Physics2D::Raycast({0, 0}, Vector2::right).collider()->name());

  // The destroy is still pending during the next query, yet the box must already be passed over.
  Object::Destroy(box->gameObject());
  EXPECT_EQ("Behind", Physics2D::Raycast({0, 0}, Vector2::right).collider()->name());
  RaycastHit2D kept = Physics2D::Raycast({0, 0}, Vector2::right);
  // This destroys the collider component, not its object. The hit was taken beforehand, and the
  // Step below carries out the destroy.
  Object::Destroy(behind);
  Step();
  EXPECT_FALSE(kept);  // a kept hit reads as a miss once its collider is gone
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, Vector2::right));
}

TEST_F(QueriesTest, QueriesSeeTransformsMovedSinceTheLastOne) {
  BoxCollider2D* box = MakeBox("Mover", {3, 0, 0});
  EXPECT_TRUE(Physics2D::OverlapPoint({3, 0}));
  // No Step follows the move, so the query itself has to pick up the new position; the old place
  // must be empty too.
  box->transform()->set_position({30, 0, 0});
  EXPECT_EQ(nullptr, Physics2D::OverlapPoint({3, 0}));
  EXPECT_EQ(box, Physics2D::OverlapPoint({30, 0}));
  // Ten wide around x = 30 covers 25 to 35, so x = 34 is inside only if the new size has been
  // taken up.
  box->set_size({10, 1});
  EXPECT_EQ(box, Physics2D::OverlapPoint({34, 0}));
  GameObject* parent = GameObject::Create("Parent");
  box->transform()->SetParent(parent->transform());
  // Only the parent moves here, so the change has to reach the collider through the hierarchy.
  parent->transform()->set_position({0, 100, 0});
  EXPECT_EQ(box, Physics2D::OverlapPoint({30, 100}));
}

TEST_F(QueriesTest, OverlapsTouchCirclesBoxesAndAreas) {
  MakeBox("A", {0, 0, 0});
  MakeBox("B", {3, 0, 0});
  MakeBox("C", {0, 3, 0});
  // A ends at x = 0.5 and B begins at 2.5, each 1 away from the centre: a radius of 1.1 reaches
  // both and 0.9 neither.
  EXPECT_EQ("A B", Names(Physics2D::OverlapCircleAll({1.5f, 0}, 1.1f)));
  EXPECT_EQ("A", Physics2D::OverlapCircle({1.5f, 0}, 1.1f)->name());
  EXPECT_EQ("", Names(Physics2D::OverlapCircleAll({1.5f, 0}, 0.9f)));
  EXPECT_EQ("A B", Names(Physics2D::OverlapBoxAll({1.5f, 0}, {2.2f, 0.2f}, 0)));
  // The angle is in degrees. A quarter turn makes the 2.2 width a height, covering y 0.4 to 2.6,
  // which meets A and C instead of A and B.
  EXPECT_EQ("A C", Names(Physics2D::OverlapBoxAll({0, 1.5f}, {2.2f, 0.2f}, 90)));
  // The corners are given upper right first; their order does not matter.
  EXPECT_EQ("A B C", Names(Physics2D::OverlapAreaAll({3, 3}, {0, 0})));
  EXPECT_EQ(nullptr, Physics2D::OverlapArea({1, 1}, {2, 2}));
}

TEST_F(QueriesTest, ARayIntersectionFromAnOrthographicCameraTakesTheNearestZ) {
  GameObject* cameraObject = GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->set_orthographic(true);
  cameraObject->transform()->set_position({0, 0, -10});
  MakeBox("Back", {0, 0, 5}, {4, 4});
  MakeBox("Front", {0, 0, -2}, {1, 1});
  MakeBox("Behind the camera", {0, 0, -20}, {4, 4});
  Ray ray = camera->ScreenPointToRay({640, 360, 0});
  RaycastHit2D hit = Physics2D::GetRayIntersection(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ("Front", hit.collider()->name());
  EXPECT_NEAR(-2 - ray.origin().z, hit.distance(), 1e-4f);  // the ray starts at the near plane
  EXPECT_EQ("Front Back", Names(Physics2D::GetRayIntersectionAll(ray)));
  // The limit of 10 is measured from the ray's start, so it passes Front at z = -2 but ends before
  // Back at z = 5.
  EXPECT_EQ("Front", Names(Physics2D::GetRayIntersectionAll(ray, 10)));
  // Orthographic rays run parallel to z, so this one stays at x = 1.5: outside Front's half width
  // of 0.5, within Back's of 2.
  Ray aside = camera->ScreenPointToRay(camera->WorldToScreenPoint({1.5f, 0, 5}));
  EXPECT_EQ("Back", Physics2D::GetRayIntersection(aside).collider()->name());
}

TEST_F(QueriesTest, ASlantedRayCrossesEachPlaneInsideTheShapeOrNotAtAll) {
  MakeBox("Low", {2, 0, 2}, {1, 1});
  MakeBox("High", {0, 0, 2}, {1, 1});
  MakeBox("Own plane", {0, 0, 0}, {1, 1});
  // From the origin toward (2, 0, 2): crosses z = 2 at x = 2, and leaves its own plane at once.
  Ray ray({0, 0, 0}, {1, 0, 1});
  // High covers x -0.5 to 0.5, but the ray is already at x = 2 when it reaches that plane, so only
  // Low is listed.
  EXPECT_EQ("Low", Names(Physics2D::GetRayIntersectionAll(ray)));
  // Parallel to the planes: a 2D ray in its own plane, which does not hit what it starts in.
  Ray flat({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ("", Names(Physics2D::GetRayIntersectionAll(flat)));
  Ray flatOutside({-3, 0, 2}, {1, 0, 0});
  // This ray starts outside both boxes in the plane z = 2 and meets High at x = -0.5, then Low at
  // 1.5.
  EXPECT_EQ("High Low", Names(Physics2D::GetRayIntersectionAll(flatOutside)));
}

// Compares RayIntersects, which tests one collider, with membership in the full list, over each
// mix of ray, distance, mask and trigger setting: 2 × 12 × 4 × 3 mixes for 8 colliders.
TEST_F(QueriesTest, ATestOfOneColliderAgreesWithTheListOfEveryRayIntersection) {
  // Boxes and circles in several planes and layers, a trigger, a turned box, a body left out of the
  // simulation, a disabled collider and one pending destroy; rays slanted, along z and in a plane.
  std::vector<Collider2D*> colliders = {MakeBox("Near", {0, 0, 0}, {2, 2}), MakeBox("Far", {0.5f, 0, 5}, {3, 1}),
                                        MakeBox("Wide", {-1, 1, 2}, {6, 0.5f}), MakeBox("Flat", {3, 0, 0}, {1, 1})};
  GameObject* round = GameObject::Create("Round");
  round->transform()->set_position({1, -1, 3});
  round->AddComponent<CircleCollider2D>()->set_radius(1);
  colliders.push_back(round->GetComponent<CircleCollider2D>());
  colliders[1]->set_isTrigger(true);
  colliders[2]->gameObject()->set_layer(4);
  colliders[3]->transform()->Rotate(0, 0, 30);
  BoxCollider2D* resting = MakeBox("Resting", {0, 0.5f, 1}, {1, 1});
  resting->gameObject()->AddComponent<Rigidbody2D>()->set_simulated(false);
  BoxCollider2D* off = MakeBox("Off", {0, 0, 4});
  off->set_enabled(false);
  BoxCollider2D* going = MakeBox("Going", {0, 0, 6});
  // No Step follows, so the destroy stays pending and the pointer can still be used in the loops
  // below.
  Object::Destroy(going->gameObject());
  colliders.insert(colliders.end(), {resting, off, going});

  const Ray rays[] = {
      Ray({0, 0, -10}, {0, 0, 1}),        Ray({0.5f, 0.2f, -10}, {0, 0, 1}), Ray({-3, 1, -1}, {0.4f, 0, 1}),
      Ray({3, 0, 10}, {0, 0, -1}),        Ray({1, -1, 0}, {0, 0, 1}),        Ray({2, 2, -2}, {-0.3f, -0.4f, 1}),
      Ray({-5, 0, 0}, {1, 0, 0}),         Ray({-5, 0.2f, 0}, {1, 0.1f, 0}),  Ray({0, 0, 0}, {1, 0, 0}),
      Ray({-5, 1, 2}, {1, 0, 0}),         Ray({0.5f, 3, 5}, {0, -1, 0}),     Ray({9, 9, -9}, {0, 0, 1}),
  };
  const float distances[] = {Physics2D::kInfinity, 12, 3, 0};
  // The default layers, all layers but 4, and layer 4 alone, where only Wide lies.
  const int32_t masks[] = {Physics2D::DefaultRaycastLayers, ~(1 << 4), 1 << 4};
  size_t hits = 0;
  for (bool triggers : {true, false}) {
    Physics2D::set_queriesHitTriggers(triggers);
    for (size_t r = 0; r < std::size(rays); ++r)
      for (float distance : distances)
        for (int32_t mask : masks) {
          std::vector<RaycastHit2D> all = Physics2D::GetRayIntersectionAll(rays[r], distance, mask);
          for (Collider2D* collider : colliders) {
            bool listed = std::any_of(all.begin(), all.end(), [&](const RaycastHit2D& h) { return h.collider() == collider; });
            hits += listed ? 1 : 0;
            EXPECT_EQ(listed, Physics2D::RayIntersects(rays[r], *collider, distance, mask))
                << collider->name() << ", ray " << r << ", distance " << distance << ", mask " << mask
                << ", triggers " << triggers;
          }
        }
  }
  Physics2D::set_queriesHitTriggers(true);
  // Two empty answers agree as well, so without this count the test could pass with rays that meet
  // nothing.
  EXPECT_GT(hits, 60u) << "the rays should meet the colliders often";
}

TEST_F(QueriesTest, AnEventTriggerOnASpriteGetsItsPointerDownFromATap) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* cameraObject = GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->set_orthographic(true);
  cameraObject->transform()->set_position({0, 0, -10});
  // The raycaster on the camera is what lets the event system find 2D colliders under the pointer.
  cameraObject->AddComponent<Physics2DRaycaster>();
  BoxCollider2D* sprite = MakeBox("Sprite", {2, 1, 0});
  sprite->gameObject()->AddComponent<SpriteRenderer>();
  auto* trigger = sprite->gameObject()->AddComponent<EventTrigger>();
  int32_t downs = 0;
  EventTrigger::Entry entry;
  entry.eventID = EventTriggerType::PointerDown;
  // The listener holds a reference to the local counter, so it must not be called after the test
  // body ends.
  entry.callback.AddListener([&downs](PointerEventData*) { ++downs; });
  trigger->triggers.push_back(std::move(entry));

  // The sprite's box covers x 1.5 to 2.5 and y 0.5 to 1.5: the origin is outside it, and (2.2,
  // 1.3) is inside but off centre.
  TapWorld({0, 0, 0}, *camera);
  EXPECT_EQ(0, downs);
  TapWorld({2.2f, 1.3f, 0}, *camera);
  EXPECT_EQ(1, downs);
}

}  // namespace
}  // namespace Engine
