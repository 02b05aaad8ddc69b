#!/usr/bin/env bash
# Builds the content builders (playhouse-content) and writes what they make into content/: the
# project settings and the scenes, templates and manifests made in C++ (tools/content/). The drift
# test (content_builders.ContentDrift) fails until the content folder holds them.
#   make-content.sh [BUILD_DIR]   BUILD_DIR defaults to build-tests/, configured if it is not yet
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build-tests}
"$root/scripts/install-deps.sh"
"$root/scripts/configure.sh" "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --target playhouse-content --parallel
"$build_dir/tools/content/playhouse-content" "$root/content"
