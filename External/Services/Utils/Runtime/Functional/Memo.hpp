#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "support/Dictionary.hpp"
#include "support/Exceptions.hpp"
#include "support/IsAbsent.hpp"

namespace Quillon::Services::Functional {

template <class K = void, class V = void>
class Memo;

namespace detail {
// The key and answer types of a callable taking one argument.
template <class F>
struct MemoSignature : MemoSignature<decltype(&F::operator())> {};
template <class R, class Arg>
struct MemoSignature<R (*)(Arg)> {
  using K = std::decay_t<Arg>;
  using V = std::decay_t<R>;
};
template <class C, class R, class Arg>
struct MemoSignature<R (C::*)(Arg) const> : MemoSignature<R (*)(Arg)> {};
template <class C, class R, class Arg>
struct MemoSignature<R (C::*)(Arg)> : MemoSignature<R (*)(Arg)> {};
}  // namespace detail

// The static helper `Memo`: the key and answer types follow from func.
template <>
struct Memo<void, void> {
  template <class F, class Signature = detail::MemoSignature<std::decay_t<F>>>
  static std::shared_ptr<Memo<typename Signature::K, typename Signature::V>> Create(F func) {
    using K = typename Signature::K;
    using V = typename Signature::V;
    return std::make_shared<Memo<K, V>>(std::function<V(const K&)>(std::move(func)));
  }
};

// A callable with a per-key cache: each key is computed once and kept until Clear.
template <class K, class V>
class Memo {
 public:
  explicit Memo(std::function<V(const K&)> func) : _func(std::move(func)) {}

  // The cached answer, or a fresh one that is then cached; a failing func caches nothing.
  V operator[](const K& key) {
    if (Support::IsAbsent(key)) throw Support::ArgumentNullException("key");
    if (const V* cached = _cache.Lookup(key)) return *cached;
    V answer = _func(key);
    _cache.set_Item(key, answer);  // replaces what func itself may have stored meanwhile
    return answer;
  }

  // A live view of the answers computed so far.
  const Support::Dictionary<K, V>& cache() const { return _cache; }
  void Clear() { _cache.Clear(); }

 private:
  Support::Dictionary<K, V> _cache;
  std::function<V(const K&)> _func;
};

}  // namespace Quillon::Services::Functional
