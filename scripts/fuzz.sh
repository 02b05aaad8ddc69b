#!/usr/bin/env bash
# Builds every libFuzzer target in fuzz/ (clang 16, AddressSanitizer and UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs them all at once for SECONDS each (default 60). Each starts from its seeds
# (fuzz/seeds/<Name>/, and the content files for the scene and settings targets) and keeps what it
# finds in build-fuzz/corpus/<Name>/. Fails, with the crashing inputs in build-fuzz/artifacts/, when
# any target crashes.
#   fuzz.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/scripts/install-deps.sh" --fuzz

build_dir="$root/build-fuzz"
CXX=clang++-16 "$root/scripts/configure.sh" "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON \
  -DSANITIZE=ON -DBUILD_FUZZERS=ON -DBUILD_TESTING=OFF
cmake --build "$build_dir" --parallel

# Seeds beyond fuzz/seeds/: the shipped content.
extra_seeds() {
  case "$1" in
    SceneFuzz) echo "$root/content/Scenes $root/tests/engine/runner/demo/Scenes $root/tests/engine/runner/demo/Resources/Demo" ;;
    ProjectSettingsFuzz) echo "$root/content" ;;
  esac
}

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build_dir/artifacts" "$build_dir/logs"
names=()
pids=()
for source in "$root"/fuzz/*Fuzz.cpp; do
  name=$(basename "$source" .cpp)
  corpus="$build_dir/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [[ -d "$root/fuzz/seeds/$name" ]] && seeds+=("$root/fuzz/seeds/$name")
  read -ra extra <<<"$(extra_seeds "$name")"
  seeds+=("${extra[@]}")
  "$build_dir/fuzz/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build_dir/artifacts/$name-" "$corpus" "${seeds[@]}" >"$build_dir/logs/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: $(grep -m1 -oE 'stat::number_of_executed_units: *[0-9]+' "$build_dir/logs/${names[$i]}.log" | grep -oE '[0-9]+$') runs, no crash"
  else
    failed=1
    echo "fuzz ${names[$i]}: CRASHED; the log follows (the input is in $build_dir/artifacts/)"
    tail -n 60 "$build_dir/logs/${names[$i]}.log"
  fi
done
exit "$failed"
