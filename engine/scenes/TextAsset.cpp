/*
 * Keeps a resource's bytes unchanged and gives a text view of them that skips a leading three-byte
 * mark.
 */
#include "engine/scenes/TextAsset.hpp"

namespace Engine {

TextAsset::TextAsset(std::string name, std::string bytes) : bytes_(std::move(bytes)) { set_name(std::move(name)); }

std::string_view TextAsset::text() const {
  // The view points into bytes_, so it must not outlive the asset.
  std::string_view text = bytes_;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

const Support::Type& TextAsset::GetType() const { return Support::TypeOf<TextAsset>(); }

}  // namespace Engine
