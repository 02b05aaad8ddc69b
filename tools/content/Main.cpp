// playhouse-content: writes the content the builders make into a content folder (scripts/make-content.sh).
//   playhouse-content CONTENT_DIR
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/content/BuildContent.hpp"

// Builds the whole content in memory first and then writes it file by file under the given folder,
// creating folders as needed; it returns 2 for wrong usage and 1 at the first failed write,
// leaving the files written before in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: playhouse-content CONTENT_DIR\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  int32_t written = 0;
  const ContentSet built = BuildContent();
  for (const auto& [path, text] : built.files()) {
    std::filesystem::path file = folder / path;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends as built on any platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      std::cerr << "playhouse-content: cannot write " << file.string() << "\n";
      return 1;
    }
    ++written;
  }
  std::cout << "playhouse-content: wrote " << written << " files into " << folder.string() << "\n";
  return 0;
}
