/*
 * Converts a preference map to JSON text and back, and carries that text to and from disk. Save
 * encodes the map, one single-slot object per value, and hands the bytes to the atomic replace.
 * Load checks existence and size before it reads, then Decode sorts the entries into good and
 * skipped ones. SetAside preserves a damaged file before a later Save can overwrite it. No state
 * is kept between calls.
 */
#include "engine/preferences/PreferencesFile.hpp"

#include <charconv>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/jsonparse/Parse.hpp"
#include "support/AtomicFile.hpp"

namespace Engine::PreferencesFile {
namespace {

constexpr std::string_view kIntSlot = "int";
constexpr std::string_view kFloatSlot = "float";
constexpr std::string_view kStringSlot = "string";

// Stored as text because a JSON number would pass through double, where 0.8f becomes
// 0.800000011920929, and JSON has no NaN or infinity.
std::string FloatText(float value) {
  // The shortest form of a float takes about 15 characters at most, so 32 bytes suffice and the
  // conversion cannot run out of room.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The whole text must be the number: "0.8x" stops before the x and is refused, as are empty text,
// a leading space and an out-of-range "1e99".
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

// Empty when the entry is one valid slot (then in value); otherwise why it is not.
std::string DecodeValue(const nlohmann::json& entry, PreferenceValue& value) {
  // The size test comes first so that begin() below has a member to point at, and so that two
  // slots never compete for one key.
  if (!entry.is_object() || entry.size() != 1) return "it is not an object of exactly one slot";
  auto member = entry.begin();
  const std::string& slot = member.key();
  const nlohmann::json& content = member.value();
  if (slot == kIntSlot) {
    // A number written as 3.0 is a floating-point value to the library and is refused here.
    if (!content.is_number_integer()) return "its int slot holds no integer";
    // Unsigned JSON integers are kept apart by the library; both must fit 32 signed bits.
    bool fits = content.is_number_unsigned()
                    ? content.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                    : content.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                          content.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    // For example, 2147483648 is one above the maximum and stops here, while -2147483648 still
    // fits.
    if (!fits) return "its integer does not fit 32 bits";
    value = static_cast<int32_t>(content.get<int64_t>());
    return {};
  }
  if (slot == kFloatSlot) {
    float f = 0;
    // The type is tested before get_ref, which throws when the content is not a string.
    if (!content.is_string() || !ParseFloat(content.get_ref<const std::string&>(), f))
      return "its float slot holds no float text";
    value = f;
    return {};
  }
  if (slot == kStringSlot) {
    if (!content.is_string()) return "its string slot holds no text";
    value = content.get<std::string>();
    return {};
  }
  return "its slot \"" + slot + "\" is not int, float or string";
}

// Binary mode keeps the bytes as they are. An empty file counts as read and gives empty text,
// which is then left to Decode to judge.
bool ReadWhole(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return !in.bad();
}

// "20261227T101500Z": the UTC moment in a file name.
std::string TimeStamp(std::chrono::system_clock::time_point now) {
  // Whole seconds only, so two files set aside within one second get the same stamp; AsideName
  // tells them apart.
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// A name beside the file that no earlier copy holds, so one corruption never replaces another's copy.
std::filesystem::path AsideName(const std::filesystem::path& file, std::chrono::system_clock::time_point now) {
  std::filesystem::path base = file;
  // += appends to the file name itself, where / would start a new path component.
  base += ".corrupt-" + TimeStamp(now);
  std::filesystem::path aside = base;
  std::error_code ec;
  // The first copy has no number, so counting starts at 2: "x.corrupt-T", then "x.corrupt-T-2",
  // then "x.corrupt-T-3".
  for (int32_t n = 2; std::filesystem::exists(aside, ec); ++n) {
    aside = base;
    aside += "-" + std::to_string(n);
  }
  return aside;
}

// Moves (or copies) the file aside; the text tells where it went, or why it stayed.
std::string SetAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now, bool copy) {
  std::filesystem::path aside = AsideName(file, now);
  std::error_code ec;
  // A move leaves nothing at the original path, so the next Load finds no file. A copy leaves the
  // original in place, until a Save replaces it.
  if (copy)
    std::filesystem::copy_file(file, aside, ec);
  else
    std::filesystem::rename(file, aside, ec);
  const std::string verb = copy ? "copied" : "moved";
  // Both results are sentence fragments without a full stop, because Load joins them into its own
  // console messages.
  if (ec) return "could not be " + verb + " aside as " + aside.string() + " (" + ec.message() + ")";
  return verb + " aside as " + aside.string();
}

}  // namespace

std::string Encode(const PreferenceMap& values) {
  // Starting from an object makes an empty map come out as {} instead of null, which Decode would
  // refuse.
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : values) document[key] = EncodeValue(value);
  // Writes refuse invalid UTF-8, so the replacement never happens; it keeps the encoder from throwing.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<Contents> Decode(std::string_view text, std::string& error) {
  Json::ParseResult parsed = Json::Parse(text);
  if (!parsed.ok()) {
    error = parsed.failure().message;
    return std::nullopt;
  }
  const nlohmann::json& document = parsed.document();
  if (!document.is_object()) {
    error = "the document is not a JSON object";
    return std::nullopt;
  }
  Contents contents;
  // One bad entry does not fail the document: {"runs": {"int": 3}, "x": {"int": "3"}} gives runs =
  // 3 in values, and x in skipped with "its int slot holds no integer".
  for (const auto& [key, entry] : document.items()) {
    PreferenceValue value;
    std::string reason = DecodeValue(entry, value);
    if (reason.empty())
      contents.values.emplace(key, std::move(value));
    else
      contents.skipped.emplace_back(key, std::move(reason));
  }
  return contents;
}

PreferenceMap Load(const std::filesystem::path& file, std::chrono::system_clock::time_point now) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};
  // The size is checked before reading, so an oversized file is never pulled into memory. Exactly
  // 8 MiB is still accepted, and if the size cannot be found the read below decides.
  if (uintmax_t size = std::filesystem::file_size(file, ec); !ec && size > kMaxFileBytes) {
    // The move happens while this message is being built, so dropping the message would also drop
    // the move.
    Console::Error(file.string() + " is " + std::to_string(size) + " bytes, above the " +
                       std::to_string(kMaxFileBytes >> 20) + " MiB a preferences file may have; " +
                       SetAside(file, now, false) + "; starting empty.",
                   "Preferences");
    return {};
  }
  std::string text;
  if (!ReadWhole(file, text)) {
    Console::Error("cannot read " + file.string() + "; starting empty.", "Preferences");
    return {};
  }
  std::string error;
  std::optional<Contents> contents = Decode(text, error);
  if (!contents) {
    Console::Error(file.string() + " is corrupt (" + error + "); " + SetAside(file, now, false) + "; starting empty.",
                   "Preferences");
    return {};
  }
  if (!contents->skipped.empty()) {
    // Copied once before the loop, so that all the warnings name the same copy. It keeps the
    // skipped entries, which the next Save would leave out of the file.
    std::string copy = SetAside(file, now, true);
    for (const auto& [key, reason] : contents->skipped)
      Console::Warning("skipped the entry \"" + key + "\" of " + file.string() + ": " + reason + "; " + copy + ".",
                       "Preferences");
  }
  // Returning a member does not move by itself, so without std::move the whole map would be
  // copied.
  return std::move(contents->values);
}

bool Save(const std::filesystem::path& file, const PreferenceMap& values, std::string& error) {
  std::error_code ec;
  std::filesystem::path folder = file.parent_path();
  // A bare file name has an empty parent and needs no folder. The result is not looked at here: a
  // folder that could not be made shows up as a failed write below.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  const std::string document = Encode(values);
  return Support::ReplaceFileAtomically(
      file.string(), {reinterpret_cast<const uint8_t*>(document.data()), document.size()}, &error);
}

}  // namespace Engine::PreferencesFile
