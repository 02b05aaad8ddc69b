/*
 * Checks the mesh of a graphic that paints a vertical gradient as stacked quads, the curve that
 * shifts its blend, and a component that keeps the Image on its object switched off. The gradient
 * tests set the fields first and then call Rebuild, because the mesh they read reflects the last
 * rebuild.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "External/Services/Utils/Runtime/Ui/SampleImage.hpp"
#include "External/Services/Utils/Runtime/Ui/UIGradientGraphic.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/VertexHelper.hpp"

namespace {

using namespace Engine;
using Quillon::Services::Utils::SampleImage;
using Quillon::Services::Utils::UIGradientGraphic;

class GradientAndSampleImageTest : public Testing::WorldTest {};

TEST_F(GradientAndSampleImageTest, OneStepIsOneQuadFromBottomToTopColour) {
  auto* rect = GameObject::Create("Gradient")->AddComponent<RectTransform>();
  rect->set_sizeDelta({100, 50});
  auto* gradient = rect->gameObject()->AddComponent<UIGradientGraphic>();
  gradient->steps = 1;
  // The graphic's own colour is the top of the gradient, while the bottom has a separate field.
  gradient->set_color(Color::red);
  gradient->Rebuild();
  const VertexHelper& mesh = gradient->mesh();
  ASSERT_EQ(4, mesh.currentVertCount());
  EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 2, 3, 0}), mesh.indices());
  // A rect of 100 by 50 around its centre runs from (-50, -25) to (50, 25). Vertices 0 and 2 are
  // opposite corners, and both triangles share them.
  EXPECT_EQ(Vector3(-50, -25, 0), mesh.GetVertex(0).position);
  EXPECT_EQ(Vector3(50, 25, 0), mesh.GetVertex(2).position);
  EXPECT_TRUE(Color32(gradient->bottomColor) == mesh.GetVertex(1).color);
  EXPECT_TRUE(Color32(Color::red) == mesh.GetVertex(3).color);
}

TEST_F(GradientAndSampleImageTest, BandsHaveEqualHeightsAndNoStepsDrawNothing) {
  auto* rect = GameObject::Create("Gradient")->AddComponent<RectTransform>();
  rect->set_sizeDelta({100, 100});
  auto* gradient = rect->gameObject()->AddComponent<UIGradientGraphic>();
  gradient->Rebuild();
  // Forty vertices are ten bands of four, so bands share no vertices. Each is 100 / 10 = 10 high,
  // and vertex 4, the first of the second band, lies at -50 + 10 = -40.
  ASSERT_EQ(40, gradient->mesh().currentVertCount());
  EXPECT_FLOAT_EQ(-40, gradient->mesh().GetVertex(4).position.y);
  gradient->steps = 0;
  gradient->Rebuild();
  EXPECT_EQ(0, gradient->mesh().currentVertCount());
}

TEST_F(GradientAndSampleImageTest, WeightBendsTheCurve) {
  UIGradientGraphic* gradient = GameObject::Create("Gradient")->AddComponent<UIGradientGraphic>();
  gradient->topWeight = 0.5f;
  // A weight of 0.5 leaves the blend linear. At 0 the value is raised to the power 100, which
  // makes 0.5 nearly 0, and at 1 the curve is mirrored, which makes it nearly 1.
  EXPECT_FLOAT_EQ(0.5f, gradient->ApplyWeight(0.5f));
  gradient->topWeight = 0;
  EXPECT_FLOAT_EQ(std::pow(0.5f, 100.0f), gradient->ApplyWeight(0.5f));
  gradient->topWeight = 1;
  EXPECT_FLOAT_EQ(1 - std::pow(0.5f, 100.0f), gradient->ApplyWeight(0.5f));
}

TEST_F(GradientAndSampleImageTest, SampleImageHidesItsPicture) {
  GameObject* bare = GameObject::Create("Bare");
  auto* sample = bare->AddComponent<SampleImage>();
  // The object had no Image, so adding the component must have created one. The second half covers
  // an Image that was there before.
  ASSERT_NE(nullptr, bare->GetComponent<Image>());
  EXPECT_FALSE(bare->GetComponent<Image>()->enabled());
  EXPECT_EQ(bare->GetComponent<Image>(), sample->image());
  GameObject* shown = GameObject::Create("Shown");
  auto* image = shown->AddComponent<Image>();
  shown->AddComponent<SampleImage>();
  EXPECT_FALSE(image->enabled());
}

}  // namespace
