#pragma once
#include <functional>
#include <string>
#include <utility>

#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"

namespace Quillon::Services::Utils {

// A value written and read by two given functions; it does not parse when read gives None.
template <class E>
class LambdaStringSerializer final : public ISerializer<E, std::string> {
 public:
  LambdaStringSerializer(std::function<Functional::Option<E>(const std::string&)> read,
                         std::function<std::string(const E&)> write)
      : read(std::move(read)), write(std::move(write)) {}

  Functional::Option<E> Read(const std::string& value) const override { return read(value); }
  std::string Write(const E& value) const override { return write(value); }

 private:
  const std::function<Functional::Option<E>(const std::string&)> read;
  const std::function<std::string(const E&)> write;
};

}  // namespace Quillon::Services::Utils
