/*
 * Gives each kind of validation finding a fixed number and pairs it with its name as text. The
 * enumeration and the EnumTraits table below are two hand-kept lists of the same members:
 * Exts::EnumUtils builds its value list from the table alone, so an enumerator without a row there
 * would be left out of it.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// The categories of validation findings, from what breaks the app to what is merely suggested.
enum class ErrorCategory : int32_t {
  // The severity group is carried by the name's prefix, and each group is one unbroken run of
  // numbers: Critical_ covers 0 to 13. Every value is written out, so moving a line changes no
  // number.
  Critical_Test = 0,
  Critical_TranslationKeyNotFound = 1,
  Critical_MissingComponent = 2,
  Critical_EmptyString = 3,
  Critical_AssetNotFound = 4,
  Critical_NullReference = 5,
  Critical_BadReferenceById = 6,
  Critical_ZeroFound = 7,
  Critical_SaveError = 8,
  Critical_NotSupported = 9,
  Critical_DuplicateIds = 10,
  Critical_BadSetup = 11,
  Critical_Exception = 12,
  Critical_EmptyCollection = 13,
  TodoForRelease_BadSetupMightNotFullyWork = 14,
  TodoForRelease_NullReferenceWillNotBreak = 15,
  TodoForRelease_MightCauseVisualBugs = 16,
  TodoForRelease_MightNotFullyWork = 17,
  TodoForRelease_BadSetupImpactsPerformance = 18,
  // The only Warning_ member. The same subject can occur under several prefixes, as bad references
  // by id do at 6, 19 and 22, so the part after the prefix does not identify a category.
  Warning_BadReferenceByIdWillWorkButSaveWillRegenIds = 19,
  // Suggestion_ covers 20 to 24.
  Suggestion_BadSetupImpactsPerformance = 20,
  Suggestion_BadSetupColliderSize = 21,
  Suggestion_BadReferenceByIdNeedCleanup = 22,
  Suggestion_Default = 23,
  Suggestion_ButWeReallyNeedToFixIt = 24,
};

// This specialization must be visible before anything uses the traits of ErrorCategory, hence its
// place beside the enumeration.
template <>
struct Support::EnumTraits<ErrorCategory> {
  using E = ErrorCategory;
  static constexpr std::string_view fullName = "ErrorCategory";
  // The count must equal the number of rows. Too many rows fail to compile, but too few compile
  // and fill the rest with value 0 and an empty name, which would list Critical_Test again. A new
  // category therefore needs an enumerator, a row and a higher count.
  static constexpr std::array<std::pair<E, std::string_view>, 25> members{{
      {E::Critical_Test, "Critical_Test"},
      {E::Critical_TranslationKeyNotFound, "Critical_TranslationKeyNotFound"},
      {E::Critical_MissingComponent, "Critical_MissingComponent"},
      {E::Critical_EmptyString, "Critical_EmptyString"},
      {E::Critical_AssetNotFound, "Critical_AssetNotFound"},
      {E::Critical_NullReference, "Critical_NullReference"},
      {E::Critical_BadReferenceById, "Critical_BadReferenceById"},
      {E::Critical_ZeroFound, "Critical_ZeroFound"},
      {E::Critical_SaveError, "Critical_SaveError"},
      {E::Critical_NotSupported, "Critical_NotSupported"},
      {E::Critical_DuplicateIds, "Critical_DuplicateIds"},
      {E::Critical_BadSetup, "Critical_BadSetup"},
      {E::Critical_Exception, "Critical_Exception"},
      {E::Critical_EmptyCollection, "Critical_EmptyCollection"},
      {E::TodoForRelease_BadSetupMightNotFullyWork, "TodoForRelease_BadSetupMightNotFullyWork"},
      {E::TodoForRelease_NullReferenceWillNotBreak, "TodoForRelease_NullReferenceWillNotBreak"},
      {E::TodoForRelease_MightCauseVisualBugs, "TodoForRelease_MightCauseVisualBugs"},
      {E::TodoForRelease_MightNotFullyWork, "TodoForRelease_MightNotFullyWork"},
      {E::TodoForRelease_BadSetupImpactsPerformance, "TodoForRelease_BadSetupImpactsPerformance"},
      {E::Warning_BadReferenceByIdWillWorkButSaveWillRegenIds, "Warning_BadReferenceByIdWillWorkButSaveWillRegenIds"},
      {E::Suggestion_BadSetupImpactsPerformance, "Suggestion_BadSetupImpactsPerformance"},
      {E::Suggestion_BadSetupColliderSize, "Suggestion_BadSetupColliderSize"},
      {E::Suggestion_BadReferenceByIdNeedCleanup, "Suggestion_BadReferenceByIdNeedCleanup"},
      {E::Suggestion_Default, "Suggestion_Default"},
      {E::Suggestion_ButWeReallyNeedToFixIt, "Suggestion_ButWeReallyNeedToFixIt"},
  }};
};
