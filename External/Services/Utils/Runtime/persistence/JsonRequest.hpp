#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "External/Services/Utils/Runtime/persistence/JsonReplies.hpp"
#include "External/Services/Utils/Runtime/persistence/ServerRequest.hpp"
#include "External/Services/Utils/Runtime/persistence/StoredReplies.hpp"
#include "engine/data/JsonUtility.hpp"

namespace Quillon::Services::Utils {

// One JSON exchange by form POST, answered from the preferences when a reply for the same reply type
// and version was stored before. T is a stored record read with the engine's JsonUtility.
template <class T>
class JsonRequest final : public ServerRequest {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "JsonRequest";
  using typeArguments = std::tuple<T>;

  // json: the request JSON sent as the form field "text"; version: part of the cache key.
  JsonRequest(std::string url, std::string json, std::string version)
      : m_Url(std::move(url)), m_IniJson(std::move(json)), m_Version(std::move(version)) {}

  // "Json_" + T's full name + "_" + version.
  std::string CacheKey() const { return JsonReplies::CacheKey(Support::TypeName<T>::fullName(), m_Version); }
  // The cached reply text; empty when none is stored.
  std::string GetCached() const { return StoredReplies::Read(CacheKey()); }
  // Stores the reply text under the cache key (a large one in its own file, see StoredReplies) and
  // saves the store at once; the cached replies of T's other versions are removed.
  void SaveCache(const std::string& json) const {
    JsonReplies::SaveCache(Support::TypeName<T>::fullName(), m_Version, json);
  }

  // A cached reply completes the request here (false: no exchange). A cached reply that does not
  // parse is removed from the store, with a logged error, and the reply is fetched instead (true).
  bool Run() override {
    std::string cached = GetCached();
    if (!cached.empty()) {
      Data.assign(cached.begin(), cached.end());
      State = ServerRequestState::Completed;
      try {
        Completed();
        return false;
      } catch (const std::exception&) {
        JsonReplies::ForgetBrokenCache(CacheKey(), Support::ExceptionRef::Current());
        Reset();
      }
    }
    Www = JsonReplies::PostRequestJson(m_Url, m_IniJson);
    return true;
  }
  // Parses the body (as UTF-8) into the object, keeps the text and caches it; a parse failure throws
  // before anything is cached.
  void Completed() override {
    std::string text = JsonReplies::DecodeReply(Data);
    m_T = Engine::JsonUtility::FromJson<T>(text);
    m_Json = text;
    SaveCache(text);
  }
  void Reset() override {
    ServerRequest::Reset();
    m_T = T{};
    m_Json.clear();
  }

  // The parsed reply; T's default until Completed ran.
  const T& GetObject() const { return m_T; }
  // The reply text; empty until Completed ran.
  const std::string& GetJson() const { return m_Json; }
  const Support::Type& GetType() const override { return Support::TypeOf<JsonRequest>(); }

 private:
  std::string m_Url;
  std::string m_IniJson;
  std::string m_Version;
  T m_T{};
  std::string m_Json;
};

}  // namespace Quillon::Services::Utils
