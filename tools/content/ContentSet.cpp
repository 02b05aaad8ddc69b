/*
 * Publishes each file to live content before moving its strings into the map.
 */
#include "tools/content/ContentSet.hpp"

#include "engine/scenes/Content.hpp"

void ContentSet::Add(std::string path, std::string text) {
  Engine::Content::current().AddFile(path, text);
  files_.insert_or_assign(std::move(path), std::move(text));
}
