/*
 * Lists the stored fields of the maths types and converts the accessor-based ones to and from
 * plain proxies. The same listing serves reading and writing, since each field is passed to the
 * visitor by reference under its key. The key strings are therefore the stored format: changing
 * one changes what is written and which member is looked for on reading. For a proxied type, From
 * fills the proxy from the value, and To rebuilds a value from the proxy's fields.
 */
#include "engine/data/MathsFields.hpp"

#include <algorithm>

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void StoredFields<Vector2>::Visit(Vector2& value, FieldVisitor& v) {
  v("x", value.x);
  v("y", value.y);
}

void StoredFields<Vector3>::Visit(Vector3& value, FieldVisitor& v) {
  v("x", value.x);
  v("y", value.y);
  v("z", value.z);
}

void StoredFields<Vector4>::Visit(Vector4& value, FieldVisitor& v) {
  v("x", value.x);
  v("y", value.y);
  v("z", value.z);
  v("w", value.w);
}

void StoredFields<Quaternion>::Visit(Quaternion& value, FieldVisitor& v) {
  v("x", value.x);
  v("y", value.y);
  v("z", value.z);
  v("w", value.w);
}

// The first index runs fastest, so the elements go out as m00, m10, m20, m30, then m01 and so on.
// A written JSON object shows them in this order.
void StoredFields<Matrix4x4>::Visit(Matrix4x4& value, FieldVisitor& v) {
  v("m00", value.m00);
  v("m10", value.m10);
  v("m20", value.m20);
  v("m30", value.m30);
  v("m01", value.m01);
  v("m11", value.m11);
  v("m21", value.m21);
  v("m31", value.m31);
  v("m02", value.m02);
  v("m12", value.m12);
  v("m22", value.m22);
  v("m32", value.m32);
  v("m03", value.m03);
  v("m13", value.m13);
  v("m23", value.m23);
  v("m33", value.m33);
}

void StoredFields<Color>::Visit(Color& value, FieldVisitor& v) {
  v("r", value.r);
  v("g", value.g);
  v("b", value.b);
  v("a", value.a);
}

// The colour is itself a stored struct, so it nests: {"color": {"r": 1, ...}, "time": 0.5}.
void StoredFields<GradientColorKey>::Visit(GradientColorKey& value, FieldVisitor& v) {
  v("color", value.color);
  v("time", value.time);
}

void StoredFields<GradientAlphaKey>::Visit(GradientAlphaKey& value, FieldVisitor& v) {
  v("alpha", value.alpha);
  v("time", value.time);
}

void Color32Fields::VisitFields(FieldVisitor& v) {
  v("r", r);
  v("g", g);
  v("b", b);
  v("a", a);
}

void RectFields::VisitFields(FieldVisitor& v) {
  v("x", x);
  v("y", y);
  v("width", width);
  v("height", height);
}

void BoundsFields::VisitFields(FieldVisitor& v) {
  v("center", center);
  v("extents", extents);
}

void KeyframeFields::VisitFields(FieldVisitor& v) {
  v("time", time);
  v("value", value);
  v("inTangent", inTangent);
  v("outTangent", outTangent);
}

// Keyframe has a proxy of its own, so the key list is stored through KeyframeFields, element by
// element.
void AnimationCurveFields::VisitFields(FieldVisitor& v) {
  v("keys", keys);
  v("preWrapMode", preWrapMode);
  v("postWrapMode", postWrapMode);
}

void GradientFields::VisitFields(FieldVisitor& v) {
  v("colorKeys", colorKeys);
  v("alphaKeys", alphaKeys);
  v("mode", mode);
}

namespace {
// Clamps before narrowing, because a bare cast would wrap: -5 becomes 0 here, where the cast alone
// would give 251.
uint8_t Byte(int32_t channel) { return static_cast<uint8_t>(std::clamp(channel, 0, 255)); }
}  // namespace

Color32Fields StoredProxy<Color32>::From(const Color32& value) { return {value.r, value.g, value.b, value.a}; }
Color32 StoredProxy<Color32>::To(const Color32Fields& proxy) {
  return {Byte(proxy.r), Byte(proxy.g), Byte(proxy.b), Byte(proxy.a)};
}

// The braces fill RectFields by position, so these values must follow its member order. All four
// are floats, and a swap would compile without complaint.
RectFields StoredProxy<Rect>::From(const Rect& value) {
  return {value.x(), value.y(), value.width(), value.height()};
}
Rect StoredProxy<Rect>::To(const RectFields& proxy) { return {proxy.x, proxy.y, proxy.width, proxy.height}; }

BoundsFields StoredProxy<Bounds>::From(const Bounds& value) { return {value.center(), value.extents()}; }
// Setting the centre and extents by name mirrors the two accessors that From reads, so the pair
// survives the round trip in the same terms.
Bounds StoredProxy<Bounds>::To(const BoundsFields& proxy) {
  Bounds bounds;
  bounds.set_center(proxy.center);
  bounds.set_extents(proxy.extents);
  return bounds;
}

KeyframeFields StoredProxy<Keyframe>::From(const Keyframe& value) {
  return {value.time(), value.value(), value.inTangent(), value.outTangent()};
}
Keyframe StoredProxy<Keyframe>::To(const KeyframeFields& proxy) {
  return {proxy.time, proxy.value, proxy.inTangent, proxy.outTangent};
}

AnimationCurveFields StoredProxy<AnimationCurve>::From(const AnimationCurve& value) {
  return {value.keys(), value.preWrapMode(), value.postWrapMode()};
}
// The constructor takes only the keys, so both wrap modes are set afterwards and replace whatever
// the new curve started with.
AnimationCurve StoredProxy<AnimationCurve>::To(const AnimationCurveFields& proxy) {
  AnimationCurve curve(proxy.keys);
  curve.set_preWrapMode(proxy.preWrapMode);
  curve.set_postWrapMode(proxy.postWrapMode);
  return curve;
}

GradientFields StoredProxy<Gradient>::From(const Gradient& value) {
  return {value.colorKeys(), value.alphaKeys(), value.mode()};
}
// Both key lists go in through a single SetKeys call, and the mode is then set separately.
Gradient StoredProxy<Gradient>::To(const GradientFields& proxy) {
  Gradient gradient;
  gradient.SetKeys(proxy.colorKeys, proxy.alphaKeys);
  gradient.set_mode(proxy.mode);
  return gradient;
}

}  // namespace Engine
