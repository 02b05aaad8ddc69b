#pragma once
#include <string>

#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

// Builders of errors the caller throws.
namespace Exceptions {

// A new argument-out-of-range error whose parameter name is o's text form; nothing is thrown.
template <class T>
Support::ArgumentOutOfRangeException argumentOutOfRangeException(const T& o) {
  return Support::ArgumentOutOfRangeException(std::string(Support::Text(o)));
}

}  // namespace Exceptions
