/*
 * Checks the tweeners that animate a single axis of a position, scale, rotation, layout or sprite
 * size. A shared helper creates a tweener, points it at a freshly built target, applies its end
 * state and hands back the property for comparison, checking the type name and editor colour on
 * the way. The targets start with known values on the other axes, so a write to the wrong
 * component changes the result. Anchors get a test of their own, since one axis there involves two
 * corners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AnchoredPositionX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AnchoredPositionY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionZ.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalRotation2D.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalRotationX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalRotationY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalRotationZ.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalScaleX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalScaleY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalScaleZ.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/PivotY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutAnchorsX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutAnchorsY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSimpleAnchorsX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSimpleAnchorsY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSizeX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSizeY.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SpriteViewSizeX.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SpriteViewSizeY.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/TypeName.hpp"

namespace {

using namespace Fablet::engine::Tween::fun_tween::serialization::tweeners;
using Colors = SerializedTweenerV2Base<Engine::Transform>;

// The builders return a new object per call, so changes made by one tweener can't leak into the
// next check.
class AxisTweenersTests : public Engine::Testing::WorldTest {
 protected:
  // Moves a fresh T on target to `end` and returns what read(target) gives afterwards; checks the
  // stored type name and the editor colour on the way.
  template <class T, class Target, class End, class Read>
  auto Apply(Target* target, End end, Engine::Color color, Read read) {
    // Neither a start nor a duration is set; by time 1 the tweener's defaults have reached the end
    // value, so what is read back is exactly that value.
    auto tweener = std::make_shared<T>();
    tweener->set_target(target);
    tweener->set_end(end);
    tweener->applyStateAt(1);
    // Scene data selects a tweener by its type string, so renaming a class or its namespace would
    // leave stored timelines unable to find it. This comparison catches such a rename.
    EXPECT_EQ("Fablet.engine.Tween.fun_tween.serialization.tweeners." + std::string(T::typeName),
              Support::TypeName<T>::fullName());
    // The type name is added to the message because many tweeners share this line and a failure
    // would otherwise not tell which one it was.
    EXPECT_EQ(color, tweener->editorColor()) << T::typeName;
    return read(target);
  }
  Engine::Transform* Star() {
    auto* t = Engine::GameObject::Create("Star")->transform();
    // Six different numbers make it visible which component was written. Rotation is not touched,
    // so the angles start at 0.
    t->set_localPosition({1, 2, 3});
    t->set_localScale({4, 5, 6});
    return t;
  }
  Engine::RectTransform* Panel() {
    auto* rect = Engine::GameObject::Create("Panel")->AddComponent<Engine::RectTransform>();
    // Minimum and maximum anchors differ on both axes, so mixing up corners or axes shows in the
    // result. The pivot is the one property with equal components.
    rect->set_anchorMin({0.1f, 0.2f});
    rect->set_anchorMax({0.9f, 0.8f});
    rect->set_anchoredPosition({1, 2});
    rect->set_pivot({0.5f, 0.5f});
    rect->set_sizeDelta({3, 4});
    return rect;
  }
  Engine::SpriteRenderer* Sprite() {
    auto* view = Engine::GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
    view->set_size({1, 2});
    return view;
  }
};

// 9 occurs nowhere in Star's values, so it must appear once, in the tweener's own axis, with the
// other two unchanged: (1, 2, 3) becomes (9, 2, 3) for LocalPositionX.
TEST_F(AxisTweenersTests, EachTransformAxisTweenerWritesOnlyItsComponent) {
  auto position = [](Engine::Transform* t) { return t->localPosition(); };
  auto scale = [](Engine::Transform* t) { return t->localScale(); };
  auto euler = [](Engine::Transform* t) { return t->localEulerAngles(); };
  EXPECT_EQ(Engine::Vector3(9, 2, 3), Apply<LocalPositionX>(Star(), 9.0f, Colors::cPosition, position));
  EXPECT_EQ(Engine::Vector3(1, 9, 3), Apply<LocalPositionY>(Star(), 9.0f, Colors::cPosition, position));
  EXPECT_EQ(Engine::Vector3(1, 2, 9), Apply<LocalPositionZ>(Star(), 9.0f, Colors::cPosition, position));
  EXPECT_EQ(Engine::Vector3(9, 5, 6), Apply<LocalScaleX>(Star(), 9.0f, Colors::cScale, scale));
  EXPECT_EQ(Engine::Vector3(4, 9, 6), Apply<LocalScaleY>(Star(), 9.0f, Colors::cScale, scale));
  EXPECT_EQ(Engine::Vector3(4, 5, 9), Apply<LocalScaleZ>(Star(), 9.0f, Colors::cScale, scale));
  EXPECT_EQ(Engine::Vector3(30, 0, 0), Apply<LocalRotationX>(Star(), 30.0f, Colors::cRotation, euler));
  EXPECT_EQ(Engine::Vector3(0, 30, 0), Apply<LocalRotationY>(Star(), 30.0f, Colors::cRotation, euler));
  EXPECT_EQ(Engine::Vector3(0, 0, 30), Apply<LocalRotationZ>(Star(), 30.0f, Colors::cRotation, euler));
  // LocalRotation2D turns around z, so it must give the same angles as LocalRotationZ.
  EXPECT_EQ(Engine::Vector3(0, 0, 30), Apply<LocalRotation2D>(Star(), 30.0f, Colors::cRotation, euler));
}

// Follows the same pattern with two-component properties: a panel size of (3, 4) becomes (9, 4)
// for RectLayoutSizeX.
TEST_F(AxisTweenersTests, EachLayoutAxisTweenerWritesOnlyItsComponent) {
  auto anchored = [](Engine::RectTransform* rect) { return rect->anchoredPosition(); };
  auto pivot = [](Engine::RectTransform* rect) { return rect->pivot(); };
  auto size = [](Engine::RectTransform* rect) { return rect->sizeDelta(); };
  EXPECT_EQ(Engine::Vector2(9, 2), Apply<AnchoredPositionX>(Panel(), 9.0f, Colors::cPosition, anchored));
  EXPECT_EQ(Engine::Vector2(1, 9), Apply<AnchoredPositionY>(Panel(), 9.0f, Colors::cPosition, anchored));
  // PivotY reports the position colour although it changes the pivot, while the layout sizes below
  // report the anchor colour rather than the scale colour.
  EXPECT_EQ(Engine::Vector2(0.5f, 0.7f), Apply<PivotY>(Panel(), 0.7f, Colors::cPosition, pivot));
  EXPECT_EQ(Engine::Vector2(9, 4), Apply<RectLayoutSizeX>(Panel(), 9.0f, Colors::cAnchors, size));
  EXPECT_EQ(Engine::Vector2(3, 9), Apply<RectLayoutSizeY>(Panel(), 9.0f, Colors::cAnchors, size));

  auto drawn = [](Engine::SpriteRenderer* view) { return view->size(); };
  // Sprite sizes belong to the scale colour, unlike the layout sizes above.
  EXPECT_EQ(Engine::Vector2(9, 2), Apply<SpriteViewSizeX>(Sprite(), 9.0f, Colors::cScale, drawn));
  EXPECT_EQ(Engine::Vector2(1, 9), Apply<SpriteViewSizeY>(Sprite(), 9.0f, Colors::cScale, drawn));
}

TEST_F(AxisTweenersTests, AnchorAxisTweenersWriteTheirAxisOfBothCorners) {
  using Corners = std::pair<Engine::Vector2, Engine::Vector2>;
  // Reads both corners together, so a tweener that moves just one of them, or touches the other
  // axis, fails the comparison.
  auto corners = [](Engine::RectTransform* rect) { return Corners(rect->anchorMin(), rect->anchorMax()); };
  // The simple variant writes one number to both corners: x goes from 0.1 and 0.9 to 0.5 and 0.5,
  // so the anchors meet on that axis while y keeps 0.2 and 0.8.
  EXPECT_EQ(Corners({0.5f, 0.2f}, {0.5f, 0.8f}),
            Apply<RectLayoutSimpleAnchorsX>(Panel(), 0.5f, Colors::cAnchors, corners));
  EXPECT_EQ(Corners({0.1f, 0.5f}, {0.9f, 0.5f}),
            Apply<RectLayoutSimpleAnchorsY>(Panel(), 0.5f, Colors::cAnchors, corners));
  // Here the end value is a pair for one axis, not an x and a y: 0.3 goes to the lower corner's x
  // and 0.7 to the upper corner's x.
  EXPECT_EQ(Corners({0.3f, 0.2f}, {0.7f, 0.8f}),
            Apply<RectLayoutAnchorsX>(Panel(), Engine::Vector2(0.3f, 0.7f), Colors::cAnchors, corners));
  // The same pair goes to y this time, so 0.3 and 0.7 land in the second component of each corner.
  EXPECT_EQ(Corners({0.1f, 0.3f}, {0.9f, 0.7f}),
            Apply<RectLayoutAnchorsY>(Panel(), Engine::Vector2(0.3f, 0.7f), Colors::cAnchors, corners));

  // A single number can't describe two corners, so the getter has to choose one: it returns 0.2
  // from the minimum and not 0.8 from the maximum.
  auto simple = std::make_shared<RectLayoutSimpleAnchorsY>();
  simple->set_target(Panel());
  EXPECT_FLOAT_EQ(0.2f, simple->get()) << "reads the lower corner";
  auto anchors = std::make_shared<RectLayoutAnchorsX>();
  anchors->set_target(Panel());
  // The pair variant reads back in the order it writes, minimum x first and maximum x second, so a
  // value taken from get() can be set again unchanged.
  EXPECT_EQ(Engine::Vector2(0.1f, 0.9f), anchors->get());
}

}  // namespace
