#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "support/Equality.hpp"
#include "support/ArrayTypeName.hpp"
#include "support/IsAbsent.hpp"
#include "support/Seq.hpp"
#include "support/ToText.hpp"
#include "support/Type.hpp"

namespace Validation {

namespace detail {
// The declared type of a value; a reference held by std::shared_ptr or Engine::Handle is its class.
template <class T>
struct DeclaredType {
  static const Support::Type& Of() { return Support::TypeOf<T>(); }
};
template <class T>
struct DeclaredType<std::shared_ptr<T>> {
  static const Support::Type& Of() { return Support::TypeOf<std::remove_cv_t<T>>(); }
};
template <class T>
struct DeclaredType<Engine::Handle<T>> {
  static const Support::Type& Of() { return Support::TypeOf<T>(); }
};
}  // namespace detail

// Hands further objects to the validator.
class ICustomValidationObjectProvider {
 public:
  // The bundle name and the addresses an object was found through.
  using BundleAssetRef = std::pair<std::string, std::shared_ptr<const std::vector<std::string>>>;

  // One object to validate: the value, its declared type, a context text and where it came from.
  // Equal when all four are equal; the hash follows the record rule over them.
  class Entry {
   public:
    template <class T>
    static Entry A(T obj, std::string context, Quillon::Services::Functional::Option<BundleAssetRef> isFromBundleAssetRef) {
      Entry entry;
      entry.type_ = detail::DeclaredType<T>::Of();
      entry.eq_ = [](const std::any& a, const std::any& b) {
        return Support::DefaultEq<T>::Equals(std::any_cast<const T&>(a), std::any_cast<const T&>(b));
      };
      entry.hash_ = [](const std::any& a) {
        const T& value = std::any_cast<const T&>(a);
        return Support::IsAbsent(value) ? 0 : Support::DefaultHash<T>::Hash(value);
      };
      entry.text_ = [](const std::any& a) { return Support::Text(std::any_cast<const T&>(a)); };
      entry.obj_ = std::move(obj);
      entry.context_ = std::move(context);
      entry.isFromBundleAssetRef_ = std::move(isFromBundleAssetRef);
      return entry;
    }

    const std::any& obj() const { return obj_; }
    const Support::Type& type() const { return type_; }
    const std::string& context() const { return context_; }
    const Quillon::Services::Functional::Option<BundleAssetRef>& isFromBundleAssetRef() const {
      return isFromBundleAssetRef_;
    }

    bool Equals(const Entry& other) const;
    friend bool operator==(const Entry& a, const Entry& b) { return a.Equals(b); }
    int32_t GetHashCode() const;
    // "Entry(obj: …, type: …, context: …, isFromBundleAssetRef: …)"
    std::string ToString() const;

   private:
    Entry() = default;
    std::any obj_;
    Support::Type type_;
    std::string context_;
    Quillon::Services::Functional::Option<BundleAssetRef> isFromBundleAssetRef_;
    bool (*eq_)(const std::any&, const std::any&) = nullptr;
    int32_t (*hash_)(const std::any&) = nullptr;
    std::string (*text_)(const std::any&) = nullptr;
  };

  virtual ~ICustomValidationObjectProvider() = default;
  virtual Support::Seq<Entry> GiveObjectsToValidate() = 0;
};

}  // namespace Validation
