#!/usr/bin/env bash
# Rewrites the README's pictures in docs/shots/ from the play session run with --shots: the intro and
# floors 0 to 2 from its `shot` lines, and floor 3, which the session does not visit, from the short
# script content/Input/KitchenShot.txt played on the session's setup.
#   make-shots.sh [BUILD_DIR]   BUILD_DIR defaults to build-tests/, configured if it is not yet
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build-tests}
"$root/scripts/install-deps.sh"
"$root/scripts/configure.sh" "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --target playhouse --parallel
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
"$build_dir/app/playhouse" --session --shots "$shots/session" >/dev/null
"$build_dir/app/playhouse" --session --input "$root/content/Input/KitchenShot.txt" --shots "$shots/kitchen" >/dev/null
mkdir -p "$root/docs/shots"
take() { cp "$(ls "$1"/[0-9][0-9][0-9][0-9]-"$2".png)" "$root/docs/shots/$2.png"; }
take "$shots/session" intro
for floor in 0 1 2; do take "$shots/session" "floor-$floor"; done
take "$shots/kitchen" floor-3
echo "rewrote docs/shots/: intro.png floor-0.png floor-1.png floor-2.png floor-3.png"
