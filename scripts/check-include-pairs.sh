#!/usr/bin/env bash
# Fails when two of the project's files include each other directly (a.hpp includes b.hpp, which
# includes a.hpp), naming each such pair. Includes are resolved from the repository root, then from
# the including file's folder.
#   check-include-pairs.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

git ls-files --cached --others --exclude-standard -- '*.hpp' '*.cpp' '*.h' | sort -u | awk '
  function folder(path) { return path ~ /\// ? substr(path, 1, match(path, /\/[^\/]*$/)) : "" }
  { known[$0] = 1; files[++count] = $0 }
  END {
    for (f = 1; f <= count; f++) {
      file = files[f]
      while ((getline line < file) > 0) {
        if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
        split(line, q, "\"")
        target = q[2] in known ? q[2] : folder(file) q[2]
        if (target in known && target != file) includes[file, target] = 1
      }
      close(file)
    }
    for (pair in includes) {
      split(pair, ends, SUBSEP)
      if (ends[1] < ends[2] && ((ends[2], ends[1]) in includes)) {
        print "files that include each other: " ends[1] " and " ends[2]
        found = 1
      }
    }
    exit found
  }
'
