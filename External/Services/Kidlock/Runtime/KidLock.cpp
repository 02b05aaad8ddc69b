#include "External/Services/Kidlock/Runtime/KidLock.hpp"

#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"

KidLock::KidLock() : isVisible_(Fablet::core::reactive::RxRef<>::A(false)) {}

void KidLock::InitLock() { isVisible_->set_value(true); }
