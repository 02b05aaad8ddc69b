#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Validation/Runtime/FieldMarkers.hpp"
#include "External/Services/Validation/Runtime/ICustomValidation.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "support/IDisposable.hpp"

// A stored translation key that writes its text into a rich-text label. Compared and hashed by the
// key only (hash: the key's hash XOR 6749). Copies share the pending retry. Main thread only.
class LocalizedString : public Validation::ICustomValidation {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "LocalizedString";
  static const std::vector<Validation::MarkedField>& FieldMarkers();

  LocalizedString();
  explicit LocalizedString(std::string key);

  // The key itself, untranslated.
  const std::string& unsafe_notTraslaatedString() const { return _localizedString; }
  // Shows the translation + append. Before the LanguageManager exists it shows key + append and
  // tries again on the next frame, then logs "Translation for key `<key>` couldn't be set" when
  // there is still no manager. A newer Apply cancels a pending retry; so does destroying the label.
  void Apply(Engine::RichTextLabel* label, std::string_view append = {});
  // Lazily: "Translation for key `<key>` not found" (Critical_TranslationKeyNotFound) when the texts
  // under "Language" hold no English text for the key.
  Support::Seq<std::shared_ptr<Validation::ICustomError>> Validate() override;

  bool Equals(const LocalizedString& other) const { return _localizedString == other._localizedString; }
  friend bool operator==(const LocalizedString& a, const LocalizedString& b) { return a.Equals(b); }
  int32_t GetHashCode() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_localizedString", self._localizedString);
  }

 private:
  std::string _localizedString;
  std::shared_ptr<Support::IDisposable> waitingTranslation;
};
