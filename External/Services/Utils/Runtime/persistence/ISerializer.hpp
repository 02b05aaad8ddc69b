#pragma once
#include "External/Services/Utils/Runtime/Functional/Option.hpp"

namespace Quillon::Services::Utils {

// A two-way conversion between a value and its stored form. Serializers hold only their construction
// arguments, never change, and are shared freely.
template <class SourceT, class StoreT>
class ISerializer {
 public:
  virtual ~ISerializer() = default;
  // None: the stored form does not parse.
  virtual Functional::Option<SourceT> Read(const StoreT& value) const = 0;
  // The collection serializers throw ArgumentException for an element, key or value text that holds
  // one of their separators (U+30AA, U+30AB), which would split differently on reading.
  virtual StoreT Write(const SourceT& value) const = 0;
};

}  // namespace Quillon::Services::Utils
