#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

# A Release build needs a developer-console PIN of its own (the default is public): the build folder
# gets a random one once, kept in its CMake cache as DEVCONSOLE_PIN; configure it yourself to choose.
public_pin=$(sed -n 's/^set(DEVCONSOLE_PUBLIC_PIN "\(.*\)")$/\1/p' \
  "$root/External/Services/Developerconsole/Runtime/DevConsolePinCheck.cmake")
pin=$(sed -n 's/^DEVCONSOLE_PIN:STRING=//p' "$root/build/CMakeCache.txt" 2>/dev/null || true)
if [[ -z "$pin" || "$pin" == "$public_pin" ]]; then
  pin=$(od -An -N4 -tu1 /dev/urandom | awk '{ printf "%d;%d;%d;%d", $1 % 10, $2 % 10, $3 % 10, $4 % 10 }')
fi

"$root/scripts/configure.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "-DDEVCONSOLE_PIN=$pin"
cmake --build "$root/build" --target playhouse --parallel
exec "$root/build/app/playhouse" "$@"
