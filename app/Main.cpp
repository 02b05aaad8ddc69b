#include <cstdio>

#include "support/Format.hpp"

int main() {
  std::puts(Support::Format("Play house: {0} {1}", 1.5f, true).c_str());
  return 0;
}
