/*
 * Supplies the records that the helper tests share. Their methods pass the record to the
 * TamoAnalyzer helpers, which learn the fields from the static VisitFields: it calls the visitor
 * with a name and the field itself. The order of those calls fixes the order of hash steps, diff
 * lines and printed text, and a field that is not visited is invisible to the helpers.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/RecordDeepCopy.hpp"
#include "External/Services/Utils/Runtime/Functional/RecordDiff.hpp"
#include "External/Services/Utils/Runtime/Functional/RecordEquality.hpp"
#include "External/Services/Utils/Runtime/Functional/RecordText.hpp"

// Small records written the way the system's records use the helpers.
namespace RecordSamples {

// A value record of one float, as a percentage.
struct Share {
  static constexpr std::string_view typeName = "Share";
  float _value = 0;

  bool Equals(const Share& other) const { return TamoAnalyzer::RecordEquals(*this, other); }
  // Lets EXPECT_EQ and EXPECT_NE compare shares directly, with the same result as Equals.
  friend bool operator==(const Share& a, const Share& b) { return a.Equals(b); }
  int32_t GetHashCode() const { return TamoAnalyzer::RecordGetHashCode(*this); }
  // Self is deduced as const or non-const, so one function serves visitors that only read the
  // fields and visitors that write them.
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_value", self._value);
  }
};

// A value record with copy and differences, as a min-max range of floats.
struct Bounds {
  static constexpr std::string_view typeName = "Bounds";
  float min = 0, max = 0;

  // Value records return the copy itself, whereas the class records below return it in a shared
  // pointer.
  Bounds DeepCopy() const { return TamoAnalyzer::RecordDeepCopy(*this); }
  Support::Seq<std::string> GetDiff(const Bounds& other) const { return TamoAnalyzer::RecordGetDiff(*this, other); }
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("min", self.min);
    v("max", self.max);
  }
};

// A class record, as a duration.
class Seconds {
 public:
  static constexpr std::string_view typeName = "Seconds";
  // In the initializer the outer _seconds is the member and the inner one is the parameter.
  explicit Seconds(float _seconds) : _seconds(_seconds) {}

  bool Equals(const Seconds& other) const { return TamoAnalyzer::RecordEquals(*this, other); }
  int32_t GetHashCode() const { return TamoAnalyzer::RecordGetHashCode(*this); }
  std::shared_ptr<Seconds> DeepCopy() const { return TamoAnalyzer::RecordDeepCopyShared(*this); }
  // A null other is accepted and yields the single line "null".
  Support::Seq<std::string> GetDiff(const std::shared_ptr<Seconds>& other) const {
    return TamoAnalyzer::RecordGetDiff(*this, other);
  }
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_seconds", self._seconds);
  }

 private:
  // Must stay non-const, because the diff tests assign a whole Seconds over an existing one.
  float _seconds;
};

// A class record over two class records, as a duration range.
class SecondsRange {
 public:
  static constexpr std::string_view typeName = "SecondsRange";
  // Either end may be null, which stands for an open range. The moves empty the parameters, not
  // the members of the same name.
  SecondsRange(std::shared_ptr<Seconds> _min, std::shared_ptr<Seconds> _max) : _min(std::move(_min)), _max(std::move(_max)) {}

  // The reference is valid only while the range lives; the pointer it refers to may be null.
  const std::shared_ptr<Seconds>& min() const { return _min; }
  const std::shared_ptr<Seconds>& max() const { return _max; }
  bool Equals(const SecondsRange& other) const { return TamoAnalyzer::RecordEquals(*this, other); }
  std::shared_ptr<SecondsRange> DeepCopy() const { return TamoAnalyzer::RecordDeepCopyShared(*this); }
  Support::Seq<std::string> GetDiff(const std::shared_ptr<SecondsRange>& other) const {
    return TamoAnalyzer::RecordGetDiff(*this, other);
  }
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_min", self._min);
    v("_max", self._max);
  }

 private:
  // Copying a range with its copy constructor shares these objects; DeepCopy is what separates
  // them.
  std::shared_ptr<Seconds> _min, _max;
};

// A record with a field left out of equality, as a localized text key.
struct Key {
  static constexpr std::string_view typeName = "Key";
  std::string key;
  bool waitingTranslation = false;  // excluded: not listed below

  bool Equals(const Key& other) const { return TamoAnalyzer::RecordEquals(*this, other); }
  int32_t GetHashCode() const { return TamoAnalyzer::RecordGetHashCode(*this); }
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    // Equality and hash both rest on this one call. Visiting waitingTranslation as well would make
    // two keys with the same text unequal.
    v("key", self.key);
  }
};

// A full record (constructor, equality, text), as a validation entry.
class Entry {
 public:
  static constexpr std::string_view typeName = "Entry";
  Entry(std::shared_ptr<Seconds> obj, std::string type, std::string context, bool isFromBundleAssetRef)
      : obj(std::move(obj)), type(std::move(type)), context(std::move(context)), isFromBundleAssetRef(isFromBundleAssetRef) {}

  bool Equals(const Entry& other) const { return TamoAnalyzer::RecordEquals(*this, other); }
  int32_t GetHashCode() const { return TamoAnalyzer::RecordGetHashCode(*this); }
  std::string ToString() const { return TamoAnalyzer::RecordToString(*this); }
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("obj", self.obj);
    v("type", self.type);
    // This field goes through ByRef instead of the call operator, so a visitor used with Entry
    // must offer both forms. It still takes part in equality, hash and text in its listed
    // position.
    v.ByRef("context", self.context);
    v("isFromBundleAssetRef", self.isFromBundleAssetRef);
  }

 private:
  std::shared_ptr<Seconds> obj;
  std::string type;
  std::string context;
  bool isFromBundleAssetRef;
};

}  // namespace RecordSamples
