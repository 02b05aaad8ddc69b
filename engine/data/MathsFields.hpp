/*
 * Declares how the maths types plug into field storage, by one of two routes. Types with reachable
 * members specialise StoredFields and are visited in place. Types behind accessors specialise
 * StoredProxy and pass through a plain struct that lists its own fields. Code that stores one of
 * these types needs this header, since the concepts in StoredStruct.hpp recognise the type only
 * once its specialisation has been declared.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/data/StoredStruct.hpp"
#include "engine/maths/AnimationCurve.hpp"
#include "engine/maths/Bounds.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Color32.hpp"
#include "engine/maths/Gradient.hpp"
#include "engine/maths/GradientAlphaKey.hpp"
#include "engine/maths/GradientColorKey.hpp"
#include "engine/maths/GradientMode.hpp"
#include "engine/maths/Keyframe.hpp"
#include "engine/maths/Matrix4x4.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/maths/Vector4.hpp"
#include "engine/maths/WrapMode.hpp"

// The maths types are stored as nested structs named after their members or properties:
// {"x": 1, "y": 2}, {"r": 1, "g": 0, "b": 0, "a": 1}, {"x": 0, "y": 0, "width": 2, "height": 1}.
namespace Engine {

// Declares the specialisation only; the matching Visit is defined in MathsFields.cpp, so a type
// added here needs a definition there too.
#define ENGINE_STORED_FIELDS(Type_)                  \
  template <>                                        \
  struct StoredFields<Type_> {                       \
    static void Visit(Type_& value, FieldVisitor& v); \
  };

ENGINE_STORED_FIELDS(Vector2)
ENGINE_STORED_FIELDS(Vector3)
ENGINE_STORED_FIELDS(Vector4)
ENGINE_STORED_FIELDS(Quaternion)
ENGINE_STORED_FIELDS(Matrix4x4)
ENGINE_STORED_FIELDS(Color)
ENGINE_STORED_FIELDS(GradientColorKey)
ENGINE_STORED_FIELDS(GradientAlphaKey)

#undef ENGINE_STORED_FIELDS

// Proxies of the types whose state sits behind accessors.
struct Color32Fields {
  // Wider than a byte, so that a stored 300 arrives whole and can be clamped to 255.
  int32_t r = 0, g = 0, b = 0, a = 0;  // 0-255; stored values outside are clamped
  void VisitFields(FieldVisitor& v);
};
struct RectFields {
  float x = 0, y = 0, width = 0, height = 0;
  void VisitFields(FieldVisitor& v);
};
struct BoundsFields {
  Vector3 center, extents;
  void VisitFields(FieldVisitor& v);
};
struct KeyframeFields {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
  void VisitFields(FieldVisitor& v);
};
// A default proxy has no keys and uses ClampForever at both ends, until From or a visitor
// overwrites those values.
struct AnimationCurveFields {
  std::vector<Keyframe> keys;
  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;
  void VisitFields(FieldVisitor& v);
};
struct GradientFields {
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  GradientMode mode = GradientMode::Blend;
  void VisitFields(FieldVisitor& v);
};

// The proxy type is found by pasting Fields onto the type's name, so Rect needs a struct called
// exactly RectFields, declared above this point.
#define ENGINE_STORED_PROXY(Type_)                \
  template <>                                     \
  struct StoredProxy<Type_> {                     \
    using Proxy = Type_##Fields;                  \
    static Proxy From(const Type_& value);        \
    static Type_ To(const Proxy& proxy);          \
  };

ENGINE_STORED_PROXY(Color32)
ENGINE_STORED_PROXY(Rect)
ENGINE_STORED_PROXY(Bounds)
ENGINE_STORED_PROXY(Keyframe)
ENGINE_STORED_PROXY(AnimationCurve)
ENGINE_STORED_PROXY(Gradient)

#undef ENGINE_STORED_PROXY

}  // namespace Engine
