#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test.
#   test.sh             optimised build with debug information, in build-tests/
#   test.sh --sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

build_dir="$root/build-tests"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON -DBUILD_BENCHMARKS=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
  build_dir="$root/build-sanitize"
  options=(-DCMAKE_BUILD_TYPE=Debug -DWARNINGS_AS_ERRORS=ON -DSANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

"$root/scripts/configure.sh" "$build_dir" "${options[@]}"
cmake --build "$build_dir" --parallel
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)"
