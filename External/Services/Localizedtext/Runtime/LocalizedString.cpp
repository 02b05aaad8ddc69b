/*
 * Writes the translation of a stored key into a label, and checks that an English text exists for
 * it. Apply first shows the raw key, then the translation if the lookup answers, and otherwise
 * schedules one more lookup on the next frame. The scheduled retry sits in a holder that later
 * Apply calls and the label's tracker can both cancel. Validate works without a running manager,
 * as it reads the language resources into a table of its own.
 */
#include "External/Services/Localizedtext/Runtime/LocalizedString.hpp"

#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"
#include "External/Services/Localizedtext/Runtime/TranslationLookup.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/Functional/EmptyDisposable.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Validation/Runtime/Error.hpp"
#include "support/Equality.hpp"

namespace {

// The pending retry of one value and its copies: disposing it cancels the retry scheduled last.
class PendingRetry final : public virtual Support::IDisposable {
 public:
  // Replaces the old retry without cancelling it, so Dispose has to come first, as it does in
  // Apply.
  void Set(std::shared_ptr<Support::IDisposable> retry) { retry_ = std::move(retry); }
  void Dispose() override {
    // The field is emptied before the call, so a second Dispose does nothing.
    if (auto retry = std::exchange(retry_, nullptr)) retry->Dispose();
  }

 private:
  std::shared_ptr<Support::IDisposable> retry_;
};

// Goes through a handle because the label may be destroyed before the retry runs.
void Show(const Engine::Handle<Engine::RichTextLabel>& label, const std::string& text) {
  if (Engine::RichTextLabel* l = label.get()) l->set_text(text);
}

}  // namespace

const std::vector<Validation::MarkedField>& LocalizedString::FieldMarkers() {
  static const std::vector<Validation::MarkedField> markers{{"_localizedString", Validation::NonEmptyAttribute()}};
  return markers;
}

// The shared empty disposable lets Apply call Dispose without a null check and also marks a value
// that has had no retry yet.
LocalizedString::LocalizedString() : waitingTranslation(Quillon::Services::Functional::EmptyDisposable::instance) {}

LocalizedString::LocalizedString(std::string key) : LocalizedString() { _localizedString = std::move(key); }

int32_t LocalizedString::GetHashCode() const {
  return static_cast<int32_t>(static_cast<uint32_t>(Support::DefaultHash<std::string>::Hash(_localizedString)) ^ 6749u);
}

void LocalizedString::Apply(Engine::RichTextLabel* label, std::string_view append) {
  // Comes before the lookup, so an older retry can't overwrite the newer text on the next frame.
  waitingTranslation->Dispose();
  const std::string key = _localizedString;
  const std::string tail(append);
  Engine::Handle<Engine::RichTextLabel> target(label);
  Show(target, key + tail);
  LanguageId language = LanguageId::Unknown;
  if (auto text = TranslationLookup::Translate(key, language); text.isSome()) {
    Show(target, text.unsafeGet() + tail);
    return;
  }
  // The holder is made once and kept for later retries. A copy taken after this point shares it,
  // so Apply on either one cancels the other's retry.
  if (waitingTranslation == Quillon::Services::Functional::EmptyDisposable::instance) {
    auto pending = std::make_shared<PendingRetry>();
    waitingTranslation = pending;
    if (label != nullptr)
      Fablet::core::reactive::TrackerExts::Track(
          Fablet::core::reactive::SceneObjectDisposeTrackerExts::AsDisposableTracker(
              Engine::Handle<Engine::Component>(label)),
          [pending] { pending->Dispose(); });
  }
  // Key and tail are captured by value, since this object may be changed or gone by the next
  // frame.
  auto retry = Fablet::core::concurrent::ASync::NextFrame([target, key, tail] {
    LanguageId ignored = LanguageId::Unknown;
    if (auto text = TranslationLookup::Translate(key, ignored); text.isSome()) {
      Show(target, text.unsafeGet() + tail);
      return;
    }
    Show(target, key + tail);
    Log::Error("Translation for key `" + key + "` couldn't be set");
  });
  // The field can't be the empty disposable here, because the block above has replaced it, so the
  // cast finds the holder.
  std::dynamic_pointer_cast<PendingRetry>(waitingTranslation)->Set(std::move(retry));
}

Support::Seq<std::shared_ptr<Validation::ICustomError>> LocalizedString::Validate() {
  using Errors = Support::Seq<std::shared_ptr<Validation::ICustomError>>;
  return Errors([key = _localizedString] {
    // The flag limits the sequence to one element: the first step loads the texts and gives the
    // error or ends, and a later step ends at once.
    return Errors::Cursor([key, done = false]() mutable -> std::optional<std::shared_ptr<Validation::ICustomError>> {
      if (done) return std::nullopt;
      done = true;
      LanguageManager::Keys keys;
      LanguageManager::LoadLanguageStatic(keys);
      // Table keys join language name and key, so "play" is looked up as "English_play".
      if (keys.contains("English_" + key)) return std::nullopt;
      return std::make_shared<Validation::CustomError>("Translation for key `" + key + "` not found",
                                                       ErrorCategory::Critical_TranslationKeyNotFound);
    });
  });
}
