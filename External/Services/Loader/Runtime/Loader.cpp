/*
 * Switches the overlay's root object on and off, and listens to the advert event only between
 * OnEnable and OnDisable.
 */
#include "External/Services/Loader/Runtime/Loader.hpp"

#include "External/Services/Ads/Runtime/CrossPromoInterstitial.hpp"
#include "engine/data/FieldVisitor.hpp"

Loader::Loader() {
  Engine::Handle<Loader> self(this);
  // Kept as a member because OnDisable must remove the same delegate that OnEnable added.
  close_ = [self] {
    if (self) self->Close();
  };
}

void Loader::Open() {
  if (m_Root) m_Root->SetActive(true);
}

void Loader::Close() {
  if (m_Root) m_Root->SetActive(false);
}

void Loader::OnEnable() { Quillon::Services::Ads::CrossPromoInterstitial::onAdOpened().Add(close_); }

void Loader::OnDisable() { Quillon::Services::Ads::CrossPromoInterstitial::onAdOpened().Remove(close_); }

void Loader::VisitFields(Engine::FieldVisitor& v) { v("m_Root", m_Root); }
