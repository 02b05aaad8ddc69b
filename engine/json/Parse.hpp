#pragma once
// Strict JSON text parsing lives in engine/jsonparse, below every reader of outside text; this path
// names it for the JSON module's users.
#include "engine/jsonparse/Parse.hpp"
