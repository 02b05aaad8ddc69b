#!/usr/bin/env bash
# Fails when the project's own libraries depend on each other in a cycle, read from CMake's target
# graph (cmake --graphviz): static libraries only, not imported ones. Names each cycle found.
#   check-library-cycles.sh [BUILD_DIR]   BUILD_DIR defaults to build-tests/, configured if it is not yet
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build-tests}
[[ -f "$build_dir/CMakeCache.txt" ]] || "$root/scripts/configure.sh" "$build_dir"

graph_dir=$(mktemp -d)
trap 'rm -rf "$graph_dir"' EXIT
cmake --graphviz="$graph_dir/targets.dot" "$build_dir" >/dev/null

awk '
  # "nodeN" [ label = "name", shape = octagon ];   a static library; imported ones have "::" or a path
  /^ *"node[0-9]+" \[ label = / {
    split($0, q, "\"")
    if ($0 ~ /shape = octagon/ && q[4] !~ /::|\//) library[q[2]] = q[4]
    next
  }
  # "nodeA" -> "nodeB" [ style = ... ] // a -> b
  /^ *"node[0-9]+" -> "node[0-9]+"/ {
    split($0, q, "\"")
    edges[q[2]] = edges[q[2]] " " q[4]
  }
  function visit(node,    n, i, targets, target, start, k, cycle) {
    state[node] = 1
    stack[++depth] = node
    n = split(edges[node], targets, " ")
    for (i = 1; i <= n; i++) {
      target = targets[i]
      if (!(target in library)) continue
      if (!(target in state)) {
        visit(target)
      } else if (state[target] == 1) {
        for (start = depth; stack[start] != target; start--) {}
        cycle = library[target]
        for (k = start + 1; k <= depth; k++) cycle = cycle " -> " library[stack[k]]
        print "library cycle: " cycle " -> " library[target]
        found = 1
      }
    }
    depth--
    state[node] = 2
  }
  END {
    for (node in library) if (!(node in state)) visit(node)
    exit found
  }
' "$graph_dir/targets.dot"
