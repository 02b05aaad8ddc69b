#pragma once
#include <string_view>

// The failures of the future operations, thrown out of line so that the templates stay small.
namespace Fablet::core::concurrent::detail {

// A Future whose kind is none of the three, read through value, isCompleted or ToString.
[[noreturn]] void ThrowDeveloperError();
// A Future whose kind is none of the three, met by a transforming operation.
[[noreturn]] void ThrowUnreachable();
// A Future whose kind is none of the three, met by Subscribe.
[[noreturn]] void ThrowUnknownKind();
// A null heap future given for an ASync future: the name of the parameter.
[[noreturn]] void ThrowNullHeapFuture(const char* parameter);
// Complete on a future that already holds a value: the texts of the offered and the held value.
[[noreturn]] void ThrowAlreadyCompleted(std::string_view offered, std::string_view held);

}  // namespace Fablet::core::concurrent::detail
