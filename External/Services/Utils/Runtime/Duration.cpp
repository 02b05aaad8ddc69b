/*
 * Converts a duration in seconds to and from time spans and formats it as text, while equality,
 * hashing, copying and diffs go to the shared record helpers.
 */
#include "External/Services/Utils/Runtime/Duration.hpp"

#include <cmath>

#include "External/Services/Utils/Runtime/Functional/RecordDeepCopy.hpp"
#include "External/Services/Utils/Runtime/Functional/RecordDiff.hpp"
#include "External/Services/Utils/Runtime/Functional/RecordEquality.hpp"
#include "support/Format.hpp"

Duration::Duration(Support::TimeSpan span) : _seconds(static_cast<float>(span.TotalSeconds())) {}

Support::TimeSpan Duration::ToTimeSpan() const { return Support::TimeSpan::FromSeconds(_seconds); }

bool Duration::Equals(const Duration& other) const { return TamoAnalyzer::RecordEquals(*this, other); }

int32_t Duration::GetHashCode() const { return TamoAnalyzer::RecordGetHashCode(*this); }

// The first limit that s is below picks the units, so the order of the tests matters. For 100000
// the last line gives 1 whole day and a rest of 13600 seconds, shown as "1d 3.8h". Negative values
// take the first branch, so -90 prints as "-90s"; NaN fails each comparison and reaches the day
// form.
std::string Duration::ToString() const {
  float s = _seconds;
  if (s < 60.0f) return Support::Format("{0:0.#}s", s);
  if (s < 3600.0f) return Support::Format("{0:0.#}m {1:0.#}s", std::floor(s / 60.0f), std::fmod(s, 60.0f));
  if (s < 86400.0f) return Support::Format("{0:0.#}h {1:0.#}m", std::floor(s / 3600.0f), std::fmod(s, 3600.0f) / 60.0f);
  return Support::Format("{0:0.#}d {1:0.#}h", std::floor(s / 86400.0f), std::fmod(s, 86400.0f) / 3600.0f);
}

Duration Duration::DeepCopy() const { return TamoAnalyzer::RecordDeepCopy(*this); }

Support::Seq<std::string> Duration::GetDiff(const Duration& other) const {
  return TamoAnalyzer::RecordGetDiff(*this, other);
}

Support::Seq<std::string> Duration::GetDiff(const std::shared_ptr<Duration>& other) const {
  return TamoAnalyzer::RecordGetDiff(*this, other);
}
