/*
 * Checks that maths value types, held as fields of one struct, keep their values through
 * JsonUtility. Shapes lists its fields once in VisitFields, and both ToJson and FromJson work from
 * that list. The tests look at the written text, at values after a write and a read, and at the
 * result of reading incomplete JSON.
 */
#include "engine/data/MathsFields.hpp"

#include <gtest/gtest.h>

#include "engine/data/JsonUtility.hpp"
#include "tests/engine/data/StoredSamples.hpp"

namespace Engine::Samples {
namespace {

using MathsFieldsTest = DataTest;

struct Shapes {
  Vector2 point;
  Color tint;
  Color32 bytes;
  Rect area;
  Bounds box;
  AnimationCurve curve;
  Gradient colours;
  Matrix4x4 matrix;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("point", self.point);
    v("tint", self.tint);
    v("bytes", self.bytes);
    v("area", self.area);
    v("box", self.box);
    v("curve", self.curve);
    v("colours", self.colours);
    v("matrix", self.matrix);
  }
};

TEST_F(MathsFieldsTest, ValuesAreStoredByTheirMemberNames) {
  Shapes s;
  s.point = {1, 2};
  s.tint = {1, 0.5f, 0, 1};
  s.bytes = {255, 128, 0, 7};
  s.area = {1, 2, 3, 4};
  // Bounds takes a centre and a full size, while the stored form holds half sizes: {2, 4, 6} is
  // written as extents {1, 2, 3}.
  s.box = Bounds({1, 1, 1}, {2, 4, 6});
  std::string text = JsonUtility::ToJson(s);
  for (const char* part : {R"("point":{"x":1.0,"y":2.0})", R"("tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0})",
                           R"("bytes":{"r":255,"g":128,"b":0,"a":7})",
                           R"("area":{"x":1.0,"y":2.0,"width":3.0,"height":4.0})",
                           R"("box":{"center":{"x":1.0,"y":1.0,"z":1.0},"extents":{"x":1.0,"y":2.0,"z":3.0}})"})
    EXPECT_NE(std::string::npos, text.find(part)) << part << " in " << text;
}

TEST_F(MathsFieldsTest, AccessorTypesRoundTrip) {
  Shapes s;
  s.area = {1, 2, 3, 4};
  s.box = Bounds({1, 1, 1}, {2, 4, 6});
  s.curve = AnimationCurve::EaseInOut(0, 1, 2, 3);
  s.curve.set_postWrapMode(WrapMode::Loop);
  s.colours.SetKeys({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}}, {{1, 0}, {0.5f, 1}});
  s.colours.set_mode(GradientMode::Fixed);
  s.matrix = Matrix4x4::identity;
  // The identity has 0 here, so a 5 after reading proves that this element was stored and not just
  // left at a default.
  s.matrix.m03 = 5;
  auto read = JsonUtility::FromJson<Shapes>(JsonUtility::ToJson(s));
  EXPECT_EQ(s.area, read.area);
  EXPECT_TRUE(s.box.center().Equals(read.box.center()) && s.box.extents().Equals(read.box.extents()));
  EXPECT_EQ(s.curve, read.curve);
  EXPECT_EQ(s.colours, read.colours);
  EXPECT_EQ(5.0f, read.matrix.m03);
  EXPECT_EQ(1.0f, read.matrix.m33);
}

TEST_F(MathsFieldsTest, PartialDataKeepsTheRestAndBytesAreClamped) {
  // The missing "a" stays 0, 300 becomes 255 and -4 becomes 0, while the absent curve equals a new
  // one.
  auto read = JsonUtility::FromJson<Shapes>(R"({"area": {"width": 5}, "bytes": {"r": 300, "g": -4, "b": 9}})");
  EXPECT_EQ(Rect(0, 0, 5, 0), read.area);
  EXPECT_EQ(Color32(255, 0, 9, 0), read.bytes);
  EXPECT_EQ(AnimationCurve(), read.curve);
}

}  // namespace
}  // namespace Engine::Samples
