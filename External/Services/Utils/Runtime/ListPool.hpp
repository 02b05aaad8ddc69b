#pragma once
#include <vector>

#include "External/Services/Utils/Runtime/ScratchPool.hpp"

namespace Quillon::Services::Collections {

// Addition: the pool of scratch lists.
template <class T>
using ListPool = ScratchPool<std::vector<T>>;

}  // namespace Quillon::Services::Collections
