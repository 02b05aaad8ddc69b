#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/persistence/ILocalStorage.hpp"
#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/IStoredValue.hpp"
#include "External/Services/Utils/Runtime/persistence/StoredTypeName.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Quillon::Services::Utils {

namespace detail {
// "Error parsing: key=K, result=R. Falling back to default value=D. SourceT=S, StoreT=T"
void LogParseError(std::string_view key, std::string_view stored, std::string_view defaultValue,
                   std::string_view sourceType, std::string_view storeType);
// A write that the serializer refused (a separator inside an element text).
void LogWriteRefused(std::string_view key, std::string_view reason);
}  // namespace detail

// The one stored value: a key, a default, a serializer to the store's slot type and that slot's
// storage (both shared, not owned). The store holds the truth: Get reads and parses it on every call.
// The reactive mirror is made on first reactive use from Get() and then changes only through this
// object's own Set; it does not follow other writers of the key. Values compare by the default
// equality of SourceT (immutable collections by identity, floats with NaN equal to NaN). Main thread
// only. Made by the PrefVal factories.
template <class SourceT, class StoreT>
class StoredValue final : public IStoredValue<SourceT> {
 public:
  using Mirror = Fablet::core::reactive::IRxRef<SourceT>;

  StoredValue(std::string key, SourceT defaultValue, std::shared_ptr<const ISerializer<SourceT, StoreT>> rw,
              std::shared_ptr<ILocalStorage<StoreT>> localStorage)
      : key(std::move(key)),
        defaultValue(std::move(defaultValue)),
        rw(Support::NotNull(std::move(rw))),
        localStorage(Support::NotNull(std::move(localStorage))) {}

  SourceT Get() const override {
    Functional::Option<StoreT> stored = localStorage->Get(key);
    if (stored.isNone()) return defaultValue;
    Functional::Option<SourceT> read = rw->Read(stored.unsafeGet());
    if (read.isSome()) return read.unsafeGet();
    detail::LogParseError(key, Support::Text(stored.unsafeGet()), Support::Text(defaultValue),
                          StoredTypeName<SourceT>::name(), StoredTypeName<StoreT>::name());
    return defaultValue;
  }

  // A value the serializer refuses is logged with the key; nothing is written and the mirror stays.
  void Set(SourceT value) override {
    if (Support::DefaultEq<SourceT>::Equals(Get(), value)) return;
    StoreT stored;
    try {
      stored = rw->Write(value);
    } catch (const Support::ArgumentException& e) {
      detail::LogWriteRefused(key, e.Message());
      return;
    }
    localStorage->Set(key, stored);
    if (_maybeRxRef.isSome()) _maybeRxRef.unsafeGet()->set_value(std::move(value));
  }

  std::shared_ptr<Fablet::core::reactive::ISubscription> SubscribeWithoutEmit(
      const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker,
      std::function<void(const SourceT&)> onEvent) override {
    return rxRef()->SubscribeWithoutEmit(tracker, std::move(onEvent));
  }
  void Subscribe_UseExtensionMethodInstead(const std::shared_ptr<Fablet::core::reactive::ITracker>& tracker,
                                           std::function<void(const SourceT&)> onEvent,
                                           std::shared_ptr<Fablet::core::reactive::ISubscription>& subscription) override {
    rxRef()->Subscribe_UseExtensionMethodInstead(tracker, std::move(onEvent), subscription);
  }
  int32_t subscriberCount() const override { return rxRef()->subscriberCount(); }
  Functional::Option<Fablet::core::reactive::SubscribeToSource<SourceT>> maybeSubscribeToSource() const override {
    return rxRef()->maybeSubscribeToSource();
  }
  Fablet::core::reactive::RxVersion version() const override { return rxRef()->version(); }
  // The mirror's value (made from Get() on first use).
  SourceT value() const override { return rxRef()->value(); }
  void set_value(SourceT v) override { Set(std::move(v)); }

  // The type's full name, as the platform prints an object without a text form of its own.
  std::string ToString() const override {
    return "Quillon.Services.Utils.StoredValue<" + StoredTypeName<SourceT>::name() + "," +
           StoredTypeName<StoreT>::name() + ">";
  }

 private:
  const std::shared_ptr<Mirror>& rxRef() const {
    if (_maybeRxRef.isNone())
      _maybeRxRef = Functional::Option<std::shared_ptr<Mirror>>::Some(
          std::make_shared<Fablet::core::reactive::RxRef<SourceT>>(Get()));
    return _maybeRxRef.unsafeGet();
  }

  const std::string key;
  const SourceT defaultValue;
  const std::shared_ptr<const ISerializer<SourceT, StoreT>> rw;
  const std::shared_ptr<ILocalStorage<StoreT>> localStorage;
  // None until the first reactive use; then kept for the object's life.
  mutable Functional::Option<std::shared_ptr<Mirror>> _maybeRxRef;
};

}  // namespace Quillon::Services::Utils
