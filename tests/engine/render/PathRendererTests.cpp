/*
 * Covers the two renderers that draw along a path: a line whose points are set by hand, and a
 * trail that collects points as its object moves. The line test checks its points, widths, colours
 * and padded bounds in both spaces. The trail test depends on exact frame counts, since points
 * expire by age.
 */
#include "engine/render/PathRenderer.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using PathRendererTest = Testing::WorldTest;

TEST_F(PathRendererTest, ALineKeepsItsPointsWidthsAndColours) {
  GameObject* object = GameObject::Create("Line");
  object->transform()->set_position({10, 0, 0});
  auto* line = object->AddComponent<LineRenderer>();
  EXPECT_EQ(line, object->GetComponent<Renderer>());
  EXPECT_EQ(line, object->GetComponent<PathRenderer>());
  // Point 0 is never set and stays at the origin, which the minimum x checked below relies on.
  line->set_positionCount(3);
  line->SetPosition(1, {1, 0, 0});
  line->SetPosition(2, {1, 2, 0});
  EXPECT_EQ(Vector3(1, 2, 0), line->GetPosition(2));
  ExpectConsoleError("the position index 3 is outside 0..2");
  EXPECT_EQ(Vector3(), line->GetPosition(3));

  line->set_startWidth(0.5f);
  line->set_endWidth(0.1f);
  EXPECT_FLOAT_EQ(0.5f, line->startWidth());
  // Halfway between the two ends: (0.5 + 0.1) / 2 = 0.3.
  EXPECT_FLOAT_EQ(0.3f, line->WidthAt(0.5f));
  line->set_startColor(Color::red);
  line->set_endColor(Color::blue);
  EXPECT_EQ(Color::red, line->colorGradient().Evaluate(0));
  EXPECT_EQ(Color::blue, line->endColor());

  Bounds world = line->bounds();
  // The points are padded by half the greatest width, 0.25, giving 0 - 0.25 and 2 + 0.25. The
  // object's position at x = 10 has no effect until world space is switched off; then the minimum
  // becomes 10 - 0.25.
  EXPECT_FLOAT_EQ(-0.25f, world.min().x);
  EXPECT_FLOAT_EQ(2.25f, world.max().y);
  line->set_useWorldSpace(false);
  EXPECT_FLOAT_EQ(9.75f, line->bounds().min().x);
}

TEST_F(PathRendererTest, ATrailFollowsItsObjectAndForgetsOldPoints) {
  GameObject* object = GameObject::Create("Comet");
  auto* trail = object->AddComponent<TrailRenderer>();
  trail->set_time(0.1f);
  Step();
  EXPECT_EQ(1, trail->positionCount());
  object->transform()->set_position({1, 0, 0});
  Step();
  // A move of 0.05 is too short to add a point, so two remain.
  object->transform()->set_position({1.05f, 0, 0});
  Step();
  EXPECT_EQ((std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}), trail->GetPositions());
  // After these frames the first point is five frames old and the second four, so just the first
  // has reached the time limit.
  StepFrames(3);
  EXPECT_EQ((std::vector<Vector3>{{1, 0, 0}}), trail->GetPositions()) << "the first is 0.1 s old";
  // Emission stops before the clear; otherwise the next Step could add a point again.
  trail->set_emitting(false);
  trail->Clear();
  Step();
  EXPECT_EQ(0, trail->positionCount());

  trail->set_emitting(true);
  trail->set_autodestruct(true);
  // A handle can still be asked whether its object is alive after the trail has destroyed it,
  // which a plain pointer cannot.
  Handle<GameObject> comet = object;
  StepFrames(7);
  EXPECT_FALSE(comet.alive()) << "idle for its time";
}

}  // namespace
}  // namespace Engine
