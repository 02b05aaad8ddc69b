#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace FeedSamples {

struct FeedPicture {
  static constexpr std::string_view typeName = "FeedPicture";
  std::string url;
  std::string name;
  std::string data;  // the picture inline as Base64, or empty

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("url", self.url);
    v("name", self.name);
    v("data", self.data);
  }
};

// A reply type in no namespace, as the feed's own reply types are.
struct FeedReply {
  static constexpr std::string_view typeName = "FeedReply";
  std::string title;
  std::vector<FeedPicture> pictures;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("title", self.title);
    v("pictures", self.pictures);
  }
};

}  // namespace FeedSamples
