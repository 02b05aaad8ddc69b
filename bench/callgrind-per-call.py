#!/usr/bin/env python3
"""Instructions (and, with the cache simulation, first-level data misses) per call of the functions
that the timed loops of the benchmarks call once per iteration, from a callgrind output file.

  valgrind --tool=callgrind [--cache-sim=yes] --callgrind-out-file=OUT bench-program --benchmark_filter=...
  callgrind-per-call.py OUT PATTERN [PATTERN ...]

Each pattern is a regular expression searched in the demangled function names. For every function it
matches, the script prints the number of calls, the cost of those calls including their callees, and
that cost divided by the calls: the figure depends on the code only, not on the host's load.
"""
import re
import sys
from collections import defaultdict


def read(path):
    """Gives the event names, the names of the functions and, per called function, its calls and the
    inclusive cost of those calls (summed over every caller)."""
    names = {}
    events = []
    positions = 1  # position columns before the costs (instr, line or both)
    calls = defaultdict(int)
    inclusive = defaultdict(lambda: None)
    pending = None  # the callee of the last calls= line, whose cost line follows
    callee = None

    def name_of(field):
        match = re.match(r"\((\d+)\)(?:\s+(.*))?", field)
        if not match:
            return field
        if match.group(2):
            names[match.group(1)] = match.group(2)
        return names.get(match.group(1), match.group(1))

    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("events:"):
                events = line.split()[1:]
            elif line.startswith("positions:"):
                positions = len(line.split()) - 1
            elif line.startswith("fn="):
                name_of(line[3:])
            elif line.startswith("cfn="):
                callee = name_of(line[4:])
            elif line.startswith("calls="):
                calls[callee] += int(line.split()[0][6:])
                pending = callee
            elif pending is not None and line and (line[0].isdigit() or line[0] in "+-*"):
                costs = [int(x) for x in line.split()[positions:]]
                total = inclusive[pending] or [0] * len(events)
                for i, cost in enumerate(costs):
                    total[i] += cost
                inclusive[pending] = total
                pending = None
    return events, calls, inclusive


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    events, calls, inclusive = read(sys.argv[1])
    wanted = ["Ir", "D1mr", "D1mw"]
    shown = [e for e in wanted if e in events]
    for pattern in sys.argv[2:]:
        for function in sorted(f for f in calls if re.search(pattern, f)):
            costs = inclusive[function] or [0] * len(events)
            per_call = "  ".join(
                f"{e} {costs[events.index(e)] / calls[function]:,.1f}" for e in shown)
            print(f"{calls[function]:>10,} calls  {per_call}  {function[:160]}")


if __name__ == "__main__":
    main()
