/*
 * Opens the file before building the sink, so each sink owns an open handle until its destructor
 * closes it.
 */
#include "engine/console/FileSink.hpp"

#include <cerrno>
#include <cstring>

#include "engine/console/Console.hpp"

namespace Engine {

std::shared_ptr<FileSink> FileSink::Open(const std::string& path, bool append) {
  // Binary mode keeps the newline a single byte on Windows too.
  std::FILE* file = std::fopen(path.c_str(), append ? "ab" : "wb");
  if (!file) {
    Console::Error("Console: cannot open the log file " + path + ": " + std::strerror(errno));
    return nullptr;
  }
  return std::shared_ptr<FileSink>(new FileSink(path, file));
}

FileSink::~FileSink() { std::fclose(file_); }

void FileSink::Write(const ConsoleEntry& entry) {
  std::string line = entry.ToString();
  // Joined to the text first, so one fwrite carries the whole line.
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
}

}  // namespace Engine
