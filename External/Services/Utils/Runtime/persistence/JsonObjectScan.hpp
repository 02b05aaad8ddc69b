#pragma once
#include <cstddef>
#include <string_view>

// The element scan of the sliced reader: where the object that opens at json[start] (a '{') closes.
// Braces count only outside strings; in a string a backslash takes the next character literally and
// a quotation mark ends it; outside a string a backslash is an ordinary character. Any thread.
namespace JsonObjectScan {

// The index of the closing brace, or npos when the text ends first; one byte at a time.
size_t ObjectEndBytewise(std::string_view json, size_t start);

// ObjectEndBytewise's answer, found 64 bytes at a time where the processor allows it.
size_t ObjectEnd(std::string_view json, size_t start);

}  // namespace JsonObjectScan
