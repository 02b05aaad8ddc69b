#pragma once
// The static class `RxValOps`: operators that derive reactive values from reactive values, and the
// bridges between reactive values, event streams and references.
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Bridges.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Mapping.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Aggregation.hpp"
