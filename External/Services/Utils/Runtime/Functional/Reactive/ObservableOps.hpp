#pragma once

// The static class `ObservableOps`: the operators that derive event streams (and reactive values)
// from event streams, one header per group.
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Changes.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Elementwise.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Joining.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Ticks.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.ToRxVal.hpp"
