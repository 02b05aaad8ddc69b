#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/preferences/PreferenceValue.hpp"

namespace Engine {

// The preferences of one engine context, in two layers: "written" (what reads see, changed by every
// write) and "saved" (what Save last made durable). With a file, Save replaces it atomically and a
// new World on the same folder starts from it; without one (the in-memory fake) the saved layer stays
// in memory. Nothing saves implicitly but a clean quit and a save asked for the end of the frame.
// Main thread only.
//
// A key holds one slot kind: a read through another slot gives the caller's default (HasKey stays
// true), and a write through another slot replaces the key's kind. Keys and texts are UTF-8: a write
// of anything else is refused with a console error and changes nothing.
class PreferencesStore {
 public:
  // The store of the current engine context. The World opens it at creation; a context without a
  // World gets an empty in-memory store on first use.
  static PreferencesStore& current();

  // Loads the file into both layers (PreferencesFile::Load's rules; now names the copies it sets
  // aside) and saves there from now on.
  void OpenFile(std::filesystem::path file, std::chrono::system_clock::time_point now);
  const std::optional<std::filesystem::path>& file() const { return file_; }

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // Makes the written layer the saved one, at once. A file write that fails is logged as a console
  // error and leaves the saved layer and the count as they were.
  void Save();
  // Asks for a Save at the end of the current frame: the requests of one frame make one save (which
  // an earlier Save or a clean quit makes unneeded).
  void SaveAtEndOfFrame() { saveRequested_ = true; }
  // The World's frame end: the Save asked for, if any.
  void SaveIfRequested();

  const PreferenceMap& written() const { return written_; }
  // What the last successful Save made durable (for the file store: what the file holds).
  const PreferenceMap& savedSnapshot() const { return saved_; }
  // The successful saves since the store was opened.
  int32_t saveCount() const { return saveCount_; }

 private:
  template <class T>
  T Read(std::string_view key, T defaultValue) const;
  void Write(std::string_view key, PreferenceValue value);
  static bool RefusedAsNotUtf8(std::string_view key, const PreferenceValue& value);

  std::optional<std::filesystem::path> file_;
  PreferenceMap written_;
  PreferenceMap saved_;
  int32_t saveCount_ = 0;
  bool saveRequested_ = false;
};

}  // namespace Engine
