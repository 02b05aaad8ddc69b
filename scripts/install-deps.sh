#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, and only those that are missing.
#   install-deps.sh           what the build and the tests need
#   install-deps.sh --fuzz    that and clang 16 with its libFuzzer and sanitizer runtimes (scripts/fuzz.sh)
#   install-deps.sh --format  that and clang-format 16, the version .clang-format is written for
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libfmt-dev nlohmann-json3-dev libutfcpp-dev libsimdjson-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libbox2d-dev libcurl4-openssl-dev libstb-dev libcpp-httplib-dev
  libturbojpeg0-dev libpng-dev
  libmimalloc-dev  # every program's malloc
  libsdl2-dev fonts-dejavu-core  # the window front end; the text font of the drawing
  zlib1g-dev  # tests only: they deflate their own hostile pictures
  libsigc++-3.0-dev libboost-dev
  libtweeny-dev  # benchmarks only: the peer of bench/TweenBench.cpp
)
[[ "${1:-}" == "--fuzz" ]] && packages+=(clang-16 libclang-rt-16-dev llvm-16)
[[ "${1:-}" == "--format" ]] && packages+=(clang-format-16)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
