/*
 * Tests whether a renderer is shown through a sprite mask, and puts a prefix on findings by
 * building new ones, so the originals stay unchanged. The sequence form of Prefix applies the
 * single form to each element as it is pulled.
 */
#include "External/Services/Validation/Runtime/ValidatorExts.hpp"

#include <string>
#include <typeinfo>

#include "External/Services/Utils/Runtime/TransformExts.hpp"
#include "External/Services/Validation/Runtime/Error.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/Exceptions.hpp"

namespace Validation::ValidatorExts {

namespace {

template <class R>
bool MaskedInside(const Engine::Renderer& renderer) {
  // The cast is unchecked; the caller must have matched the exact type with typeid first.
  const auto& exact = static_cast<const R&>(renderer);
  return exact.maskInteraction() == Engine::SpriteMaskInteraction::VisibleInsideMask &&
         TransformExts::GetComponentInParents<Engine::SpriteMask>(renderer.transform(), true).isSome();
}

}  // namespace

bool CheckIfRendererIsBeingMasked(const Engine::Renderer* renderer) {
  // Must come first, as typeid on a dereferenced null pointer throws std::bad_typeid.
  if (renderer == nullptr) return false;
  // typeid matches the exact class, so a class derived from SpriteRenderer ends at the final
  // false.
  if (typeid(*renderer) == typeid(Engine::SpriteRenderer)) return MaskedInside<Engine::SpriteRenderer>(*renderer);
  if (typeid(*renderer) == typeid(Engine::LineRenderer)) return MaskedInside<Engine::LineRenderer>(*renderer);
  return false;
}

bool CheckIfRendererIsControllerThroughAnimator(const Engine::Renderer* /*renderer*/) { return false; }

std::shared_ptr<ICustomError> Prefix(const std::shared_ptr<ICustomError>& error, std::string_view prefix) {
  const std::string head = "[" + std::string(prefix) + "] ";
  if (auto withRef = std::dynamic_pointer_cast<CustomErrorWithRef>(error)) {
    const std::shared_ptr<IError>& inner = Support::NotNull(withRef->error());
    // The prefix goes on the inner text: prefix "A" and error "x" print as "Error in <reference>:
    // [A] x". The inner error, whatever its kind, becomes a plain CustomError.
    return std::make_shared<CustomErrorWithRef>(std::make_shared<CustomError>(head + inner->AsString(), inner->category()),
                                                withRef->errorRef());
  }
  if (auto custom = std::dynamic_pointer_cast<CustomError>(error))
    return std::make_shared<CustomError>(head + custom->AsString(), custom->category());
  // An absent error fails both casts and arrives here too, hence the null test before AsString.
  throw Support::ExhaustiveMatchException(error ? error->AsString() : std::string());
}

Support::Seq<std::shared_ptr<ICustomError>> Prefix(Support::Seq<std::shared_ptr<ICustomError>> errors,
                                                   std::string_view prefix) {
  using Errors = Support::Seq<std::shared_ptr<ICustomError>>;
  // The prefix is copied into a string because the sequence can outlive the characters that the
  // view points to.
  return Errors([errors = std::move(errors), prefix = std::string(prefix)] {
    auto it = std::make_shared<Errors::iterator>(errors.begin());
    return Errors::Cursor([errors, it, prefix]() -> std::optional<std::shared_ptr<ICustomError>> {
      if (*it == std::default_sentinel) return std::nullopt;
      // The new finding is built before the iterator moves on, while the current element is still
      // the one it refers to.
      std::shared_ptr<ICustomError> next = Prefix(**it, prefix);
      ++*it;
      return next;
    });
  });
}

}  // namespace Validation::ValidatorExts
