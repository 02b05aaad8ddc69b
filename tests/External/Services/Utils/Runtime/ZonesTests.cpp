/*
 * Checks how rectangular zones report a moving target through their manager. The fixture builds
 * zones and one manager, whose activation reports it records as signed names in reports_. The
 * manager looks at the target periodically, so a test changes the scene, steps far enough for the
 * next check and then compares the recorded order. The zone list is kept with smaller zones first,
 * and that order shows in both the reports and the lookups.
 */
#include "External/Services/Utils/Runtime/ZoneManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::GameObject;
using Quillon::Services::Utils::Components::Zone;
using Quillon::Services::Utils::Components::ZoneManager;

class ZonesTest : public Engine::Testing::WorldTest {
 protected:
  // The position is the zone's centre, so size 10 around 5 spans 0 to 10. The z coordinate plays
  // no part in Contains(), which takes a 2D point.
  Zone* MakeZone(const std::string& name, Engine::Vector3 centre, Engine::Vector2 size) {
    GameObject* object = GameObject::Create(name);
    object->transform()->set_position(centre);
    auto* zone = object->AddComponent<Zone>();
    zone->set_zoneName(name);
    zone->set_size(size);
    return zone;
  }

  // A manager watching a target at the given point, recording its reports as "+name" and "-name".
  ZoneManager* MakeManager(Engine::Vector3 at, const std::vector<Zone*>& zones) {
    target_ = GameObject::Create("Camera");
    target_->transform()->set_position(at);
    managerObject_ = GameObject::Create("Zones");
    auto* manager = managerObject_->AddComponent<ZoneManager>();
    manager->set_target(target_->transform());
    for (Zone* zone : zones) manager->AddZone(*zone);
    // Subscribing after the zones are added still catches the first entries, because they are
    // reported during a later Step().
    subscription_ = manager->zoneActivationChanged.Subscribe([this](const ZoneManager::Report& report) {
      reports_.push_back((report.second ? "+" : "-") + report.first->zoneName());
    });
    return manager;
  }

  void MoveTarget(Engine::Vector3 to) { target_->transform()->set_position(to); }

  GameObject* target_ = nullptr;
  GameObject* managerObject_ = nullptr;
  std::shared_ptr<Support::IDisposable> subscription_;
  std::vector<std::string> reports_;
};

TEST_F(ZonesTest, LeftAndBottomEdgesAreInsideRightAndTopOutside) {
  Zone* zone = MakeZone("Kitchen", {5, 5, 7}, {10, 10});  // x and y in [0, 10)
  struct Case {
    Engine::Vector2 point;
    bool inside;
  };
  for (const Case& c : {Case{{0, 5}, true}, Case{{5, 0}, true}, Case{{10, 5}, false}, Case{{5, 10}, false},
                        Case{{9.99f, 9.99f}, true}, Case{{-0.01f, 5}, false}})
    EXPECT_EQ(zone->Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
  // With no width the x range is [0, 0): the left edge would be inside but the right edge at the
  // same place is outside, so even the centre is not contained.
  Zone* flat = MakeZone("Flat", {0, 0, 0}, {0, 4});
  EXPECT_FALSE(flat->Contains({0, 0}));
}

TEST_F(ZonesTest, NestedZonesAreBothEnteredAndFindZoneAnswersTheSmaller) {
  Zone* house = MakeZone("House", {0, 0, 0}, {20, 20});
  Zone* room = MakeZone("Room", {1, 1, 0}, {4, 4});
  ZoneManager* manager = MakeManager({1, 1, 0}, {house, room});
  // House was added first, yet the smaller Room stands at the front.
  EXPECT_EQ(manager->zones().front(), Engine::Handle<Zone>(room));
  Step();
  EXPECT_EQ(reports_, (std::vector<std::string>{"+Room", "+House"}));
  EXPECT_EQ(manager->FindZone(WorldPosition2D(Engine::Vector2{1, 1})).GetOrElse(nullptr), room);
  // House spans -10 to 10 and Room -1 to 3 on both axes, so (8, 8) lies in House alone and (80, 8)
  // in neither.
  EXPECT_EQ(manager->FindZone(WorldPosition2D(Engine::Vector2{8, 8})).GetOrElse(nullptr), house);
  EXPECT_TRUE(manager->FindZone(WorldPosition2D(Engine::Vector2{80, 8})).isNone());
  StepSeconds(3);
  EXPECT_EQ(reports_.size(), 2u);  // staying inside reports nothing more
}

TEST_F(ZonesTest, LeavingReportsComeBeforeEnteringOnesInOneCheck) {
  Zone* left = MakeZone("Left", {0, 0, 0}, {2, 2});
  Zone* right = MakeZone("Right", {10, 0, 0}, {2, 2});
  MakeManager({0, 0, 0}, {left, right});
  Step();
  reports_.clear();
  MoveTarget({10, 0, 0});
  // A move is noticed at the next check, not in the next frame; 1.1 seconds is long enough for one
  // to run.
  StepSeconds(1.1f);
  EXPECT_EQ(reports_, (std::vector<std::string>{"-Left", "+Right"}));
}

TEST_F(ZonesTest, ADisabledZoneIsLeftAtTheNextCheck) {
  Zone* zone = MakeZone("Garden", {0, 0, 0}, {2, 2});
  MakeManager({0, 0, 0}, {zone});
  Step();
  // The target stays where it is, so the leaving report can come only from the disabling.
  zone->set_enabled(false);
  StepSeconds(1.1f);
  EXPECT_EQ(reports_, (std::vector<std::string>{"+Garden", "-Garden"}));
}

TEST_F(ZonesTest, DestroyingTheManagerLeavesEveryActiveZone) {
  Zone* house = MakeZone("House", {0, 0, 0}, {20, 20});
  Zone* room = MakeZone("Room", {0, 0, 0}, {4, 4});
  MakeManager({0, 0, 0}, {house, room});
  Step();
  reports_.clear();
  // The reports are sent as the manager goes away, in list order, so the smaller Room is left
  // first. The step lets the destruction take effect.
  Engine::Object::Destroy(managerObject_);
  Step();
  EXPECT_EQ(reports_, (std::vector<std::string>{"-Room", "-House"}));
}

TEST_F(ZonesTest, AddAndRemoveKeepTheListSortedAndUnique) {
  Zone* big = MakeZone("Big", {0, 0, 0}, {9, 9});
  Zone* small = MakeZone("Small", {0, 0, 0}, {1, 1});
  Zone* unlisted = MakeZone("Unlisted", {0, 0, 0}, {3, 3});
  // Big is handed over twice but listed once. The target stands at (50, 50), outside all three
  // zones.
  ZoneManager* manager = MakeManager({50, 50, 0}, {big, small, big});
  EXPECT_EQ(manager->zones(), (std::vector<Engine::Handle<Zone>>{small, big}));
  // Removing a zone that was never added leaves the list as it is.
  manager->RemoveZone(*unlisted);
  manager->RemoveZone(*small);
  EXPECT_EQ(manager->zones(), (std::vector<Engine::Handle<Zone>>{big}));
  EXPECT_EQ(manager->position_editor(), (Engine::Vector2{50, 50}));
}

TEST_F(ZonesTest, AnEmptyNameFailsValidationOnly) {
  Zone* zone = MakeZone("", {0, 0, 0}, {2, 2});
  // Keeps the sequence itself, not its findings. It looks at the zone on each traversal, so the
  // same object yields one finding now and none once the name is set.
  const Support::Seq<ValidationFinding> validation = zone->Validate();
  std::vector<ValidationFinding> findings;
  for (const ValidationFinding& finding : validation) findings.push_back(finding);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].message, "Zone name is empty");
  EXPECT_EQ(findings[0].context, zone);
  EXPECT_EQ(findings[0].category, ErrorCategory::Critical_EmptyString);
  zone->set_zoneName("Hall");
  EXPECT_TRUE(validation.begin() == validation.end());  // traversed afresh
}

}  // namespace
