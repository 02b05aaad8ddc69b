#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Element.hpp"
#include "engine/jsonparse/Parse.hpp"

namespace Engine::Json {

// A whole text parsed for readers that convert its parts on several threads, with no nlohmann
// document built: simdjson's tree, or Parse's document where simdjson refuses a text Parse reads
// (as FastParse). Its Elements stay valid while it lives and are read from any thread at once.
class ElementDocument {
 public:
  ElementDocument();
  ~ElementDocument();
  ElementDocument(const ElementDocument&) = delete;
  ElementDocument& operator=(const ElementDocument&) = delete;

  // Parses text (which need not outlive it); Parse's failure when neither reads it. Once.
  std::optional<ParseFailure> Parse(std::string_view text);
  // After a successful Parse.
  Element root() const;
  // The elements of the array held by the root object's member name (the later of repeated names);
  // false when the root is no object or the member is missing or no array.
  bool MemberArray(std::string_view name, std::vector<Element>& elements) const;
  // The root object's members in text order, a repeated name in its first place with its later
  // value, as ParseOrdered keeps them.
  void Members(std::vector<std::string>& names, std::vector<Element>& values) const;

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
};

}  // namespace Engine::Json
