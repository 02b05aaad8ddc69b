#pragma once
#include <cstdint>

#include "engine/data/ObjectReferences.hpp"

namespace Engine {

// How one walk of JSON into stored fields (JsonFieldWalk) treats what does not fit. The scene-data
// reader (JsonFieldReader) and the typed reader (Json::TypedReader) are its two settings.
struct JsonReadPolicy {
  // A value its field cannot take. WarnAndKeep logs a console warning naming the source, the field
  // path and what would fit; the field keeps its value and the walk goes on. Fail keeps the first
  // fault, naming the field path and the declared type, and ends the walk.
  enum class Misfit { WarnAndKeep, Fail };
  // A member of an object that no field takes: ignored, or a misfit.
  enum class Undeclared { Ignore, Fail };
  // Scene data also takes integral fractional numbers (2.0) into integer fields, and object
  // references ({"ref": 8}, {"asset": "Sprites/Hat"}) through `references`; without a resolver they
  // read as empty, with a warning. Plain JSON takes only integer numbers there, and no references.
  enum class Dialect { SceneData, PlainJson };

  Misfit misfit = Misfit::WarnAndKeep;
  Undeclared undeclared = Undeclared::Ignore;
  Dialect dialect = Dialect::SceneData;
  // Values nested deeper than this many levels are misfits, so self-holding stored types cannot
  // exhaust the stack.
  int32_t maxDepth = 256;
  ReferenceResolver* references = nullptr;
};

}  // namespace Engine
