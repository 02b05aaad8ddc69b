#pragma once
#include <cstdint>

namespace Engine::Json {

// What the streaming Tokenizer read last.
enum class TokenType : int32_t {
  None,  // nothing read yet, or past the end of the value
  StartObject,
  EndObject,
  StartArray,
  EndArray,
  PropertyName,
  String,
  Number,
  Boolean,
  Null,
};

}  // namespace Engine::Json
