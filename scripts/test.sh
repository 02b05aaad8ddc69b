#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test.
#   test.sh             optimised build with debug information, in build-tests/
#   test.sh --sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/
#   test.sh --threads   the tests of the libraries that use threads under ThreadSanitizer, in build-tsan/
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

targets=()
tests=.
if [[ "${1:-}" == "--threads" ]]; then
  build_dir="$root/build-tsan"
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON -DSANITIZE_THREADS=ON)
  libraries=(engine_context engine_console engine_threads engine_async engine_files engine_http engine_drawing futures utils_log utils persistence)
  for library in "${libraries[@]}"; do targets+=(--target "${library}_tests"); done
  tests="^($(IFS='|'; echo "${libraries[*]}"))\."
  export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
fi

"$root/scripts/configure.sh" "$build_dir" "${options[@]}"
cmake --build "$build_dir" --parallel "${targets[@]}"
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" -R "$tests"
