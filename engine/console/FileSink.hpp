#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "engine/console/IConsoleSink.hpp"

namespace Engine {

// Appends each entry as one line to a file, flushed at once so that a crash keeps what was logged.
class FileSink final : public IConsoleSink {
 public:
  // None, with a console error, when the file cannot be opened. Truncates unless append is set.
  static std::shared_ptr<FileSink> Open(const std::string& path, bool append = false);
  ~FileSink() override;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  void Write(const ConsoleEntry& entry) override;
  const std::string& path() const { return path_; }

 private:
  FileSink(std::string path, std::FILE* file) : path_(std::move(path)), file_(file) {}
  std::string path_;
  std::FILE* file_;
};

}  // namespace Engine
