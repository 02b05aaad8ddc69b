#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/RecordEquality.hpp"

namespace Quillon::Services::Functional {

// A share or a probability, held as a fraction (0.25 is 25 %) and shown as a percentage. Nothing
// limits the fraction: negatives, values above 1, infinities and NaN are kept as they are. Stored in
// scene and template data under "_value".
class Percentage {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Functional", typeName = "Percentage";

  constexpr Percentage() = default;
  explicit constexpr Percentage(float _value) : _value(_value) {}

  float value() const { return _value; }
  float value100() const { return _value * 100.0f; }
  void set_value100(float v) { _value = v / 100.0f; }
  float value100Slider() const { return value100(); }
  void set_value100Slider(float v) { set_value100(v); }
  // One draw of the engine's generator in [0, 1]: true when it is below the fraction.
  bool checkRandomChance() const;

  friend Percentage operator+(Percentage a, Percentage b) { return Percentage(a._value + b._value); }
  friend Percentage operator-(Percentage a, Percentage b) { return Percentage(a._value - b._value); }
  friend bool operator<(Percentage a, Percentage b) { return a._value < b._value; }
  friend bool operator>(Percentage a, Percentage b) { return a._value > b._value; }
  friend bool operator<=(Percentage a, Percentage b) { return a._value <= b._value; }
  friend bool operator>=(Percentage a, Percentage b) { return a._value >= b._value; }

  // Float equality where NaN equals NaN (so == holds between two NaN percentages).
  bool Equals(const Percentage& other) const { return TamoAnalyzer::RecordEquals(*this, other); }
  friend bool operator==(const Percentage& a, const Percentage& b) { return a.Equals(b); }
  int32_t GetHashCode() const { return TamoAnalyzer::RecordGetHashCode(*this); }
  // value100 in the general format with 7 significant digits, then "%": "12.5%".
  std::string ToString() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_value", self._value);
  }

 private:
  float _value = 0.0f;
};

}  // namespace Quillon::Services::Functional
