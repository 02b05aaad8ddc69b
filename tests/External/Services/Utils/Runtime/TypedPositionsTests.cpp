/*
 * Pins down the value types that mark a vector as a local, world, viewport or screen position. The
 * cases cover arithmetic, conversion, distance, equality, hashing, text and JSON storage, and they
 * need no world because the types are plain values. Most expectations compare typed values, so a
 * result in the wrong space would fail to compile or compare unequal. The hash cases build their
 * expected numbers from the hash of a single float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/LocalPosition2D.hpp"
#include "External/Services/Utils/Runtime/LocalPosition3D.hpp"
#include "External/Services/Utils/Runtime/ScreenspacePosition.hpp"
#include "External/Services/Utils/Runtime/ViewportPosition.hpp"
#include "External/Services/Utils/Runtime/WorldPosition2D.hpp"
#include "External/Services/Utils/Runtime/WorldPosition3D.hpp"
#include "engine/data/JsonUtility.hpp"
#include "support/Equality.hpp"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// Hashes one component as the position types are expected to, so the tests can spell out the
// shifts and exclusive-ors around it.
int32_t H(float f) { return Support::DefaultHash<float>::Hash(f); }

TEST(TypedPositionsTests, ArithmeticKeepsTheSpaceAndDifferencesArePlainVectors) {
  EXPECT_EQ(WorldPosition2D(1.5f, 2.5f), WorldPosition2D(1, 2) + Vector2(0.5f, 0.5f));
  EXPECT_EQ(WorldPosition2D(1.5f, 2.5f), Vector2(0.5f, 0.5f) + WorldPosition2D(1, 2));
  EXPECT_TRUE((WorldPosition2D(1, 2) - WorldPosition2D(1, 2)).Equals(Vector2(0, 0)));
  EXPECT_EQ(WorldPosition3D(1, 2, 2), WorldPosition3D(1, 2, 3) - Vector3(0, 0, 1));
  // Adding a local offset to a world position gives a world position, component by component: 1 +
  // 1, 2 + 2, 3 + 3.
  EXPECT_EQ(WorldPosition3D(2, 4, 6), WorldPosition3D(1, 2, 3) + LocalPosition3D(1, 2, 3));
  EXPECT_EQ(LocalPosition2D(2, 4), LocalPosition2D(1, 2) * 2);
  EXPECT_TRUE((LocalPosition3D(1, 2, 3) - LocalPosition3D(0, 0, 1)).Equals(Vector3(1, 2, 2)));
}

TEST(TypedPositionsTests, DimensionsAndSpacesConvertOnlyThroughNamedMembers) {
  EXPECT_EQ(WorldPosition3D(7, 8, 3), WorldPosition3D(1, 2, 3).WithXY({7, 8}));
  EXPECT_EQ(LocalPosition3D(1, 2, 0), static_cast<LocalPosition3D>(LocalPosition2D(1, 2)));
  EXPECT_EQ(WorldPosition3D(1, 2, 0), static_cast<WorldPosition3D>(WorldPosition2D(1, 2)));
  EXPECT_EQ(WorldPosition2D(1, 2), static_cast<WorldPosition2D>(WorldPosition3D(1, 2, 3)));
  EXPECT_EQ(WorldPosition3D(1, 2, 9), WorldPosition3D(WorldPosition2D(1, 2), 9));
  EXPECT_EQ(WorldPosition2D(1, 2), WorldPosition2D(WorldPosition3D(1, 2, 9)));
  EXPECT_EQ(LocalPosition2D(1, 2), WorldPosition2D(1, 2).ToLocal_unsafe());
  EXPECT_EQ(LocalPosition3D(1, 2, 3), WorldPosition3D(1, 2, 3).ToLocal_unsafe());
  EXPECT_EQ(LocalPosition2D(1, 2), LocalPosition3D(1, 2, 5).To2D());
  EXPECT_EQ(LocalPosition3D(1, 2, 5), LocalPosition2D(1, 2).To3D(5));
  EXPECT_EQ(WorldPosition2D(5, 2), WorldPosition2D(1, 2).WithX(5));
  EXPECT_EQ(LocalPosition3D(1, 2, 7), LocalPosition3D(1, 2, 3).WithZ(7));
  float x, y, z;
  WorldPosition3D(4, 5, 6).Deconstruct(x, y, z);
  EXPECT_EQ((std::vector<float>{4, 5, 6}), (std::vector<float>{x, y, z}));
  WorldPosition2D settable(1, 2);
  settable.set_y(9);
  EXPECT_EQ(WorldPosition2D(1, 9), settable);
}

TEST(TypedPositionsTests, DistancesAndTheLocalVectorMembers) {
  EXPECT_FLOAT_EQ(5, WorldPosition2D(0, 0).Distance({3, 4}));
  EXPECT_FLOAT_EQ(25, WorldPosition3D(0, 0, 0).SqrDistance({3, 4, 0}));
  // Despite its name this takes a second point and gives the squared distance to it: 3 × 3 + 4 × 4
  // = 25.
  EXPECT_FLOAT_EQ(25, WorldPosition2D(3, 4).SqrMagnitude({0, 0}));
  EXPECT_FLOAT_EQ(5, LocalPosition2D::Distance({0, 0}, {3, 4}));
  EXPECT_FLOAT_EQ(25, LocalPosition3D(0, 0, 0).SqrDistanceTo({0, 3, 4}));
  EXPECT_FLOAT_EQ(5, LocalPosition2D(3, 4).magnitude());
  // The length is 5, so the result is 3 / 5 and 4 / 5 with z = 0; it compares with a 3D position
  // although the source is 2D.
  EXPECT_EQ(LocalPosition3D(0.6f, 0.8f, 0), LocalPosition2D(3, 4).normalized());
  // A zero length must not lead to a division by zero: the result is the zero position, not NaN.
  EXPECT_EQ(LocalPosition3D(0, 0, 0), LocalPosition2D(0, 0).normalized());
}

TEST(TypedPositionsTests, EqualityIsExactAndTheDiffUsesTheEnginesApproximateInequality) {
  // Floats near 3 lie about 0.00000024 apart, so 3.000001 is a distinct value. Exact equality sees
  // the difference, while the diff treats it as no change and reports only the larger step to
  // 3.01.
  WorldPosition3D a(1, 2, 3), b(1, 2, 3.000001f);
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(b.GetDiff(a).ToVector().empty());
  EXPECT_EQ(std::vector<std::string>{"_value: diff"}, a.GetDiff({1, 2, 3.01f}).ToVector());
  EXPECT_EQ(a, a.DeepCopy());
  // NaN is unequal to itself, and exact comparison passes that on to the whole position.
  float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(WorldPosition2D(nan, 0) == WorldPosition2D(nan, 0));
  EXPECT_FALSE(ViewportPosition({1, 2, 3}).Equals(ViewportPosition({1, 2, 4})));
  EXPECT_TRUE(ScreenspacePosition({1, 2, 3}).Equals(ScreenspacePosition({1, 2, 3})));
}

TEST(TypedPositionsTests, HashesShiftTheComponentHashesInWrappingArithmetic) {
  // The y hash is shifted left by two and, in three dimensions, the z hash right by two, so that
  // swapped components tend to hash differently.
  EXPECT_EQ(H(1) ^ (H(-2) << 2), WorldPosition2D(1, -2).GetHashCode());
  // The right shift of a negative hash keeps its sign.
  EXPECT_EQ(H(1) ^ (H(2) << 2) ^ (H(-3) >> 2), WorldPosition3D(1, 2, -3).GetHashCode());
  EXPECT_LT(H(-3) >> 2, 0);
  EXPECT_EQ(WorldPosition3D(1, 2, -3).GetHashCode(), ViewportPosition({1, 2, -3}).GetHashCode());
  EXPECT_EQ(WorldPosition3D(1, 2, -3).GetHashCode(), LocalPosition3D(1, 2, -3).GetHashCode());
  // 0 and -0 compare equal as floats, so they have to hash alike or equal positions could be
  // missed in a hash table.
  EXPECT_EQ(WorldPosition2D(0, 5).GetHashCode(), WorldPosition2D(-0.0f, 5).GetHashCode());
}

TEST(TypedPositionsTests, TextIsTheVectorsTextAndStorageUsesTheValueField) {
  EXPECT_EQ("(1.00, -2.50)", WorldPosition2D(1, -2.5f).ToString());
  // Text has two decimals. 0.125 is exact in binary, a true tie, and it goes up to 0.13 where
  // rounding to even would give 0.12.
  EXPECT_EQ("(1.00, -2.50, 0.13)", LocalPosition3D(1, -2.5f, 0.125f).ToString());
  EXPECT_EQ(0, WorldPosition3D::zero.x());
  EXPECT_EQ(LocalPosition2D(0, 0), LocalPosition2D::zero);
  std::string json = Engine::JsonUtility::ToJson(WorldPosition3D(1, -2.5f, 3));
  EXPECT_NE(std::string::npos, json.find("\"_value\"")) << json;
  // The numbers chosen are exact in binary, so the round trip can be checked with exact equality.
  EXPECT_EQ(WorldPosition3D(1, -2.5f, 3), Engine::JsonUtility::FromJson<WorldPosition3D>(json));
  ViewportPosition viewport({0.5f, 1, 10});
  EXPECT_TRUE(viewport.Equals(Engine::JsonUtility::FromJson<ViewportPosition>(Engine::JsonUtility::ToJson(viewport))));
}

}  // namespace
