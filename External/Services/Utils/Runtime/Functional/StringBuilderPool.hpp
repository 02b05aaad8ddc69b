#pragma once
#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/Functional/ObjectPool.hpp"

// Lends empty text builders; a builder is cleared when it goes out, so what it held when it came
// back stays in it while it is idle. One pool per engine context.
namespace Quillon::Services::Collections::StringBuilderPool {

PooledObject<std::shared_ptr<std::string>> Get(std::shared_ptr<std::string>& sb);

}  // namespace Quillon::Services::Collections::StringBuilderPool
