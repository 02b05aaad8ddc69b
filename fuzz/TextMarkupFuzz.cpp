// Feeds arbitrary bytes to the rich-text reader and the core measurer: no crash, and every link
// span lies inside the visible text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/ITextMeasurer.hpp"
#include "engine/ui/TextMarkup.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Engine::TextMarkup markup = Engine::TextMarkup::Parse(text, true);
  for (const Engine::TextLinkSpan& link : markup.links)
    if (link.firstCharIndex < 0 || link.length < 0 ||
        static_cast<size_t>(link.firstCharIndex + link.length) > markup.visible.size())
      std::abort();
  Engine::TextGenerationSettings settings;
  settings.generationExtents = {100, 100};
  Engine::CoreTextMeasurer().Measure(markup.visible, settings);
  return 0;
}
