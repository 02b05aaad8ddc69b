#include "External/Services/Loader/Runtime/Loader.hpp"

#include "engine/context/PerEngine.hpp"
#include "engine/data/FieldVisitor.hpp"

Loader::Loader() {
  Engine::Handle<Loader> self(this);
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

void Loader::OnEnable() { adOpened().Add(close_); }

void Loader::OnDisable() { adOpened().Remove(close_); }

Support::Event<>& Loader::adOpened() {
  static Engine::PerEngine<Support::Event<>> event;
  return event.Get();
}

void Loader::VisitFields(Engine::FieldVisitor& v) { v("m_Root", m_Root); }
