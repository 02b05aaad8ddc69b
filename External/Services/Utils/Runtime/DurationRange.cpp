/*
 * Draws a random length in seconds between two ends held by pointer, and leaves equality, hashing,
 * copying and diffs to the shared record helpers.
 */
#include "External/Services/Utils/Runtime/DurationRange.hpp"

#include "External/Services/Utils/Runtime/Functional/RecordDeepCopy.hpp"
#include "External/Services/Utils/Runtime/Functional/RecordDiff.hpp"
#include "External/Services/Utils/Runtime/Functional/RecordEquality.hpp"
#include "engine/random/Random.hpp"
#include "support/Exceptions.hpp"

float DurationRange::randomSeconds() const {
  // Both ends are needed for a draw, and each passes through NotNull before its seconds are read.
  // Ends of 2 and 2 give 2.
  return Engine::Random::Range(Support::NotNull(_min)->totalSeconds(), Support::NotNull(_max)->totalSeconds());
}

bool DurationRange::Equals(const DurationRange& other) const { return TamoAnalyzer::RecordEquals(*this, other); }

int32_t DurationRange::GetHashCode() const { return TamoAnalyzer::RecordGetHashCode(*this); }

DurationRange DurationRange::DeepCopy() const { return TamoAnalyzer::RecordDeepCopy(*this); }

Support::Seq<std::string> DurationRange::GetDiff(const DurationRange& other) const {
  return TamoAnalyzer::RecordGetDiff(*this, other);
}

// Hands over the pointer itself, so an absent range reaches the helper without being dereferenced
// here.
Support::Seq<std::string> DurationRange::GetDiff(const std::shared_ptr<DurationRange>& other) const {
  return TamoAnalyzer::RecordGetDiff(*this, other);
}
