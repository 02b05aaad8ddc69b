/*
 * Loads the configuration resource on demand and keeps the parsed record for later calls. Both
 * kinds of failure, a parse error returned as a value and a thrown exception, end in the same log
 * line and a null result.
 */
#include "External/Services/Moreapps/Runtime/MAServicesData.hpp"

#include <exception>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/persistence/Utils.hpp"
#include "engine/context/PerEngine.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Format.hpp"

std::optional<MaServicesDataJson>& MAServicesData::m_ServicesData() {
  static Engine::PerEngine<std::optional<MaServicesDataJson>> data;
  return data.Get();
}

const MaServicesDataJson* MAServicesData::GetData() {
  std::optional<MaServicesDataJson>& data = m_ServicesData();
  if (data) return &*data;
  Support::ExceptionRef failure;
  try {
    auto parsed = Quillon::Services::Utils::Utils::LoadAndParseResource<MaServicesDataJson>("MoreAppsData");
    if (parsed.isRight()) {
      // Only a success is stored, which is why a failed call leaves the next one free to try
      // again.
      data = parsed.unsafeGetRight();
      return &*data;
    }
    failure = parsed.unsafeGetLeft();
  } catch (const std::exception&) {  // a missing resource counts as a malformed one
    failure = Support::ExceptionRef::Current();
  }
  Log::Error(Support::Format("Exception while parsing MoreAppsData config: {0}.", failure.ToString()));
  return nullptr;
}
