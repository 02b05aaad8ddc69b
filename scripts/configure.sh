#!/usr/bin/env bash
# Usage: configure.sh BUILD_DIR [cmake options...]. Configures once; later calls only rebuild.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
shift
cmake -S "$root" -B "$build_dir" -G Ninja "$@" >/dev/null
