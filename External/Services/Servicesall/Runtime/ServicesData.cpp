/*
 * Caches the parsed link record in an optional that is filled only after loading and parsing
 * succeed, so a call that threw can be repeated.
 */
#include "External/Services/Servicesall/Runtime/ServicesData.hpp"

#include "External/Services/Bindings/Runtime/TextResource.hpp"
#include "engine/data/JsonUtility.hpp"

const ServicesDataJson& ServicesData::GetData() {
  if (!m_ServicesData)
    m_ServicesData = Engine::JsonUtility::FromJson<ServicesDataJson>(
        Quillon::Services::Bindings::LoadTextResource("AppServicesData"));
  return *m_ServicesData;
}
