// The futures tests' allocation counter, shared rather than copied.
#include "tests/External/Services/Utils/Runtime/Functional/FpLibFuture/AllocationCounter.cpp"
