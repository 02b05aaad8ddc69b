#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"

namespace Engine {

// The content of a .txt, .json, .bytes or .csv resource.
class TextAsset final : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "TextAsset";

  TextAsset(std::string name, std::string bytes);

  // The bytes as UTF-8 text, without a leading byte-order mark.
  std::string_view text() const;
  const std::string& bytes() const { return bytes_; }
  const Support::Type& GetType() const override;

 private:
  std::string bytes_;
};

}  // namespace Engine
