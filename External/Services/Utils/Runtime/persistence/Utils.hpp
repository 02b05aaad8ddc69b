#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "engine/json/Json.hpp"
#include "support/Equality.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils {

// Strict JSON reading into typed values, with failures handed back instead of raised, and
// order-insensitive hash combination. Stateless; any thread.
class Utils {
 public:
  Utils() = delete;

  // Reads json strictly: a member A does not declare (at any depth), a value of the wrong kind,
  // malformed or empty text give Left with the reader's exception; members the text omits keep A's
  // defaults. Logs nothing.
  template <class A>
  static Functional::Either<Support::ExceptionRef, A> ParseJson(std::string_view json) {
    using Result = Functional::Either<Support::ExceptionRef, A>;
    try {
      return Result::Right(Engine::Json::ParseAs<A>(json, Engine::Json::ReadMode::Strict));
    } catch (...) {
      return Result::Left(Support::ExceptionRef::Current());
    }
  }

  // ParseJson of the built-in text resource at the path (no suffix). Throws InvalidOperationException
  // "Resource not found: <path>" when there is none; only parse failures come back as Left.
  template <class A>
  static Functional::Either<Support::ExceptionRef, A> LoadAndParseResource(std::string_view resourceFilePath) {
    return ParseJson<A>(ResourceText(resourceFilePath));
  }

  // The same for either argument order: the object with the greater hash goes first (on equal
  // hashes, the second argument). Throws ArgumentNullException for a null pointer argument.
  template <class T1, class T2>
  static int32_t HashCodeCombineIgnoreOrder(const T1& obj1, const T2& obj2) {
    int32_t h1 = HashOf(obj1), h2 = HashOf(obj2);
    return h2 < h1 ? Support::HashCombine(obj1, obj2) : Support::HashCombine(obj2, obj1);
  }

  // The object with the greatest hash goes last; the first two follow a fixed table of two
  // comparisons (so the result is not fully order-insensitive when two hashes tie).
  template <class T1, class T2, class T3>
  static int32_t HashCodeCombineIgnoreOrder(const T1& obj1, const T2& obj2, const T3& obj3) {
    int32_t h1 = HashOf(obj1), h2 = HashOf(obj2), h3 = HashOf(obj3);
    if (h1 >= h2)
      return h1 < h3 ? Support::HashCombine(obj2, obj1, obj3) : Support::HashCombine(obj2, obj3, obj1);
    return h2 < h3 ? Support::HashCombine(obj1, obj2, obj3) : Support::HashCombine(obj1, obj3, obj2);
  }

 private:
  // The text of the resource; throws when there is none.
  static std::string ResourceText(std::string_view resourceFilePath);

  template <class T>
  static int32_t HashOf(const T& value) {
    if constexpr (std::is_pointer_v<T> || requires { value.get(); typename T::element_type; }) {
      if (!value) throw Support::ArgumentNullException("obj");
    }
    return Support::DefaultHash<T>::Hash(value);
  }
};

}  // namespace Quillon::Services::Utils
