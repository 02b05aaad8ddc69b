#pragma once
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/IHasOptionalValue.hpp"
#include "External/Services/Utils/Runtime/IValidationFieldsBlacklist.hpp"
#include "support/TypeName.hpp"

namespace Quillon::Services::Functional {

// The stored form of an Either, kept in scene and template data under "_isRight", "_right" and
// "_left". Owned by the object whose field holds it (the engine's serializer stores it inline). A new
// one is a Left of L{}.
template <class L, class R>
class SerializedEither : public Utils::IValidationFieldsBlacklist, public IHasOptionalValue {
 public:
  SerializedEither() = default;
  // From a payload of one side, when its type is not the other side's.
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, SerializedEither> && detail::ConvertsToSide<U, L, R>)
  explicit SerializedEither(U&& l) : _left(std::forward<U>(l)) {}
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, SerializedEither> && detail::ConvertsToSide<U, R, L>)
  explicit SerializedEither(U&& r) : _isRight(true), _right(std::forward<U>(r)) {}
  explicit SerializedEither(const Either<L, R>& e)
      : _isRight(e.isRight()), _right(e.unsafeGetRight()), _left(e.unsafeGetLeft()) {}

  // A new Either of the stored side on every read.
  Either<L, R> value() const { return _isRight ? Either<L, R>::Right(_right) : Either<L, R>::Left(_left); }
  operator Either<L, R>() const { return value(); }  // NOLINT(google-explicit-constructor)

  // The payload field of the side not in use.
  std::vector<std::string> BlacklistedValidationFields() const override {
    return {_isRight ? "_left" : "_right"};
  }
  // Resets the payload of the side not in use; always false.
  bool InvalidateValueIfNeeded() override {
    if (_isRight)
      _left = L{};
    else
      _right = R{};
    return false;
  }

  // For the inspector, which shows the side names and switches sides; the running code never calls them.
  // The simple type names of the two sides.
  std::string nameOfLeft() const { return Support::TypeName<L>::name(); }
  std::string nameOfRight() const { return Support::TypeName<R>::name(); }
  // Switches to the other side; both payloads start again from their defaults.
  void ChangeVariant() {
    _isRight = !_isRight;
    OnSideChange();
  }
  // Resets both payloads.
  void OnSideChange() {
    _right = R{};
    _left = L{};
  }

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_isRight", self._isRight);
    v("_right", self._right);
    v("_left", self._left);
  }

 private:
  bool _isRight = false;
  R _right{};
  L _left{};
};

}  // namespace Quillon::Services::Functional
