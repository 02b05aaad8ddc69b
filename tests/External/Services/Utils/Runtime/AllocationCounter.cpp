// The futures' tests' allocation counter, shared: it replaces this program's operator new as well.
#include "tests/External/Services/Utils/Runtime/Functional/FpLibFuture/AllocationCounter.cpp"
