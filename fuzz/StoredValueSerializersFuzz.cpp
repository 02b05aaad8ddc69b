// Feeds arbitrary stored texts to the text serializers of the stored values: every read must answer
// (Some or None) without crashing; writing back what was read may only refuse a separator.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/persistence/DateTimeSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/IdentitySerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/StringArraySerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/StringDictSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/StringSetSerializer.hpp"
#include "support/Exceptions.hpp"

using namespace Quillon::Services::Utils;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  DateTimeSerializer::instance->Read(text);
  auto identity = std::make_shared<const IdentitySerializer<std::string>>();
  StringDictSerializer<std::string, std::string> dictionary(identity, identity);
  auto dict = dictionary.Read(text);
  try {
    StringArraySerializer::instance->Write(StringArraySerializer::instance->Read(text).unsafeGet());
    StringSetSerializer::instance->Write(StringSetSerializer::instance->Read(text).unsafeGet());
    if (dict.isSome()) dictionary.Write(dict.unsafeGet());
  } catch (const Support::ArgumentException&) {
  }
  return 0;
}
