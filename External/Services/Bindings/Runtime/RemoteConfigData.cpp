/*
 * Turns the defaults resource into a list of typed entries in three steps: load the text, parse it
 * as JSON, convert each array element. LoadDefaultConfig adds logging around the last two, while
 * FromJson reports faults by exception alone.
 */
#include "External/Services/Bindings/Runtime/RemoteConfigData.hpp"

#include "External/Services/Bindings/Runtime/RemoteConfigResource.hpp"
#include "External/Services/Bindings/Runtime/TextResource.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/json/JsonError.hpp"
#include "engine/jsonparse/Parse.hpp"
#include "support/ExceptionRef.hpp"

namespace Quillon::Services::Bindings::RemoteConfig {

std::string RemoteConfigData::LoadRemoteConfigLocalJson() {
  namespace CodeGen = Quillon::Builder::CodeGen;
  return TextOrThrow(CodeGen::RemoteConfigResource::resource(), CodeGen::RemoteConfigResource::path);
}

RemoteConfigData RemoteConfigData::LoadDefaultConfig() {
  // Stays outside the try block, so that a missing resource passes to the caller without being
  // logged here.
  const std::string json = LoadRemoteConfigLocalJson();
  try {
    return FromJson(json);
  } catch (const std::exception&) {
    Log::Exception(Support::ExceptionRef::Current());
    throw;
  }
}

RemoteConfigData RemoteConfigData::FromJson(std::string_view json) {
  Engine::Json::ParseResult parsed = Engine::Json::Parse(json);
  if (!parsed.ok()) throw Engine::Json::JsonError(parsed.failure().message, parsed.failure().position);
  const nlohmann::json& document = parsed.document();
  auto data = document.find("m_Data");  // end() for a document that is no object
  // The end() test has to come first, since the iterator may not be dereferenced when m_Data is
  // absent.
  if (data == document.end() || !data->is_array())
    throw Engine::Json::JsonError("The configuration defaults are not an object with an array m_Data.");
  RemoteConfigData result;
  result.m_Data.reserve(data->size());
  // One faulty element throws out of the loop and discards the entries already converted, so no
  // partial list is returned.
  for (const nlohmann::json& element : *data) result.m_Data.push_back(RemoteConfigKeyAndValue::Converter::ReadJson(element));
  return result;
}

}  // namespace Quillon::Services::Bindings::RemoteConfig
