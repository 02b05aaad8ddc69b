/*
 * Holds the throwing paths of Dictionary outside the template; keys arrive already turned into
 * text, so nothing here depends on the key type.
 */
#include "support/Dictionary.hpp"

namespace Support::detail {

void ThrowCollectionModified() {
  throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
}

void ThrowDuplicateKey(const std::string& key) {
  throw ArgumentException("An item with the same key has already been added. Key: " + key);
}

void ThrowKeyNotFound(const std::string& key) {
  throw KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
}

}  // namespace Support::detail
