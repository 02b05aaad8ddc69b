/*
 * Creates the banner's runtime part around a handle to the banner, moving the gate reference into
 * it, and exposes the serialized fields by name.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsBanner.hpp"

#include <utility>

#include "External/Services/Moreapps/Runtime/MoreAppsBanner.Init.hpp"
#include "engine/data/FieldVisitor.hpp"

std::shared_ptr<MoreAppsBanner::Init> MoreAppsBanner::Initialize(KidLockRef kidLock) {
  return std::make_shared<Init>(Engine::Handle<MoreAppsBanner>(this), std::move(kidLock));
}

void MoreAppsBanner::VisitFields(Engine::FieldVisitor& v) {
  v("button", button);
  v("banners", banners);
}
