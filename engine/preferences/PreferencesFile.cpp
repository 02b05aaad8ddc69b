#include "engine/preferences/PreferencesFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/jsonparse/Parse.hpp"

namespace Engine::PreferencesFile {
namespace {

constexpr std::string_view kIntSlot = "int";
constexpr std::string_view kFloatSlot = "float";
constexpr std::string_view kStringSlot = "string";

std::string FloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool ParseFloat(const std::string& text, float& value) {
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

nlohmann::json EncodeValue(const PreferenceValue& value) {
  nlohmann::json entry = nlohmann::json::object();
  if (const auto* i = std::get_if<int32_t>(&value))
    entry[std::string(kIntSlot)] = *i;
  else if (const auto* f = std::get_if<float>(&value))
    entry[std::string(kFloatSlot)] = FloatText(*f);
  else
    entry[std::string(kStringSlot)] = std::get<std::string>(value);
  return entry;
}

bool DecodeValue(const nlohmann::json& entry, PreferenceValue& value) {
  if (!entry.is_object() || entry.size() != 1) return false;
  auto member = entry.begin();
  const std::string& slot = member.key();
  const nlohmann::json& content = member.value();
  if (slot == kIntSlot && content.is_number_integer()) {
    // Unsigned JSON integers are kept apart by the library; both must fit 32 signed bits.
    if (content.is_number_unsigned()) {
      auto u = content.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
      value = static_cast<int32_t>(u);
      return true;
    }
    auto i = content.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(i);
    return true;
  }
  float f = 0;
  if (slot == kFloatSlot && content.is_string() && ParseFloat(content.get_ref<const std::string&>(), f)) {
    value = f;
    return true;
  }
  if (slot == kStringSlot && content.is_string()) {
    value = content.get<std::string>();
    return true;
  }
  return false;
}

bool ReadWhole(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return !in.bad();
}

std::string ErrnoText(std::string_view what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A rename is durable once the folder's own entry list is synced.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string Encode(const PreferenceMap& values) {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : values) document[key] = EncodeValue(value);
  // Keys and texts from callers may hold invalid UTF-8; it is written as U+FFFD rather than refused.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool Decode(std::string_view text, PreferenceMap& values, std::string& error) {
  values.clear();
  Json::ParseResult parsed = Json::Parse(text);
  if (!parsed.ok()) {
    error = parsed.failure().message;
    return false;
  }
  const nlohmann::json& document = parsed.document();
  if (!document.is_object()) {
    error = "the document is not a JSON object";
    return false;
  }
  for (const auto& [key, entry] : document.items()) {
    PreferenceValue value;
    if (!DecodeValue(entry, value)) {
      values.clear();
      error = "the entry \"" + key + "\" is not one int, float or string slot";
      return false;
    }
    values.emplace(key, std::move(value));
  }
  return true;
}

PreferenceMap Load(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};
  std::string text;
  if (!ReadWhole(file, text)) {
    Console::Error("Preferences: cannot read " + file.string() + "; starting empty.", "Preferences");
    return {};
  }
  PreferenceMap values;
  std::string error;
  if (Decode(text, values, error)) return values;
  std::filesystem::path aside = file;
  aside += ".corrupt";
  std::filesystem::rename(file, aside, ec);
  std::string keptAside = ec ? "could not be kept aside as " + aside.string() + " (" + ec.message() + ")"
                             : "kept aside as " + aside.string();
  Console::Error("Preferences: " + file.string() + " is corrupt (" + error + "); " + keptAside + "; starting empty.",
                 "Preferences");
  return {};
}

bool Save(const std::filesystem::path& file, const PreferenceMap& values, std::string& error) {
  std::error_code ec;
  std::filesystem::path folder = file.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = ErrnoText("cannot create", temporary);
    return false;
  }
  bool written = WriteAll(fd, Encode(values)) && ::fsync(fd) == 0;
  if (!written) error = ErrnoText("cannot write", temporary);
  if (::close(fd) != 0 && written) {
    written = false;
    error = ErrnoText("cannot close", temporary);
  }
  if (written && ::rename(temporary.c_str(), file.c_str()) != 0) {
    written = false;
    error = ErrnoText("cannot replace", file);
  }
  if (!written) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace Engine::PreferencesFile
