#pragma once

namespace ReactiveTesting {

// The heap allocations this test program has made so far, counted by its replaced operator new
// (ObservableAllocationTests.cpp).
long HeapAllocations();

}  // namespace ReactiveTesting
