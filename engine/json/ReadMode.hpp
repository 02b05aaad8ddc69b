#pragma once

namespace Engine::Json {

// How a JSON node is read into a type. Both modes refuse a value of the wrong kind (an integer field
// takes only integer numbers, in its range; an enum takes a member name or number); members the type
// declares but the node lacks keep their defaults in both.
enum class ReadMode {
  Strict,   // a member the type does not declare, at any depth, is an error too
  Lenient,  // members the type does not declare are ignored
};

}  // namespace Engine::Json
