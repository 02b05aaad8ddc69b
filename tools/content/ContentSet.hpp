#pragma once
#include <map>
#include <string>
#include <string_view>

// The files the builders make, by content path ("Scenes/Game.scene.json"), in path order. Each added
// file is also readable through the current World's content at once, so a later builder loads it as
// an asset and its references are written by path. Main thread only.
class ContentSet {
 public:
  // Replaces a file of the same path.
  void Add(std::string path, std::string text);
  const std::map<std::string, std::string, std::less<>>& files() const { return files_; }

 private:
  std::map<std::string, std::string, std::less<>> files_;
};
