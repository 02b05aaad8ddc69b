#pragma once

// The static class `Extensions` of Quillon.Services.Functional, one header per group.
#include "External/Services/Utils/Runtime/Functional/Extensions.Options.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Futures.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Reactive.hpp"
