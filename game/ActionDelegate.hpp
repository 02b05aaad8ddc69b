#pragma once
#include <functional>

// The action of an extra event: no arguments, no result. An empty one is the absent action.
using ActionDelegate = std::function<void()>;
