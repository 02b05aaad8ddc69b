/*
 * Converts between float and byte colours and blends, hashes and prints the byte form. Float
 * results pass through ToByte, which rounds, or LerpByte, which truncates, so the two can differ
 * by one for the same fraction.
 */
#include "engine/maths/Color32.hpp"

#include "engine/maths/Mathf.hpp"
#include "support/Exceptions.hpp"
#include "support/Math.hpp"
#include "support/NumberText.hpp"

namespace Engine {
namespace {

// Clamping first keeps the result in 0..255, so the cast cannot wrap. 0.5 becomes 127.5 and then
// 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f)); }

// Expects t in [0, 1]. The difference is an int and may be negative: 200 to 100 at 0.25 gives 175.
uint8_t LerpByte(uint8_t from, uint8_t to, float t) {
  return static_cast<uint8_t>(Support::Math::TruncToInt32(static_cast<float>(from) + (to - from) * t));
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

uint8_t Color32::operator[](int32_t index) const {
  Support::CheckIndex(index, 4);
  return index == 0 ? r : index == 1 ? g : index == 2 ? b : a;
}

void Color32::set_Item(int32_t index, uint8_t value) {
  Support::CheckIndex(index, 4);
  (index == 0 ? r : index == 1 ? g : index == 2 ? b : a) = value;
}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
  t = Mathf::Clamp01(t);
  return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

int32_t Color32::GetHashCode() const {
  // One byte per channel, r lowest, so different colours never share a hash. Widening to unsigned
  // first keeps the shift of a out of the sign bit.
  return static_cast<int32_t>(static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 |
                              static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(a) << 24);
}

std::string Color32::ToString() const {
  auto text = [](uint8_t v) { return Support::IntegerText(static_cast<int64_t>(v)); };
  return "RGBA(" + text(r) + ", " + text(g) + ", " + text(b) + ", " + text(a) + ")";
}

}  // namespace Engine
