#!/usr/bin/env bash
# Sets everything up, builds the benchmarks (release) and runs them.
# Usage: scripts/bench.sh [bench_name...] [-- benchmark options]
#   scripts/bench.sh                              all benchmarks
#   scripts/bench.sh bench_core -- --benchmark_filter=World
set -euo pipefail
cd "$(dirname "$0")/.."
names=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    names+=("$1")
    shift
done
[ "${1:-}" = "--" ] && shift

if [ ${#names[@]} -eq 0 ]; then
    scripts/setup.sh release tavo_benchmarks
    mapfile -t names < <(find build/release/bench -type f -executable -name 'bench_*' -printf '%f\n' | sort)
else
    scripts/setup.sh release "${names[@]}"
fi
for name in "${names[@]}"; do
    program=$(find build/release/bench -type f -executable -name "$name" | head -n 1)
    [ -n "$program" ] || { echo "No benchmark named $name" >&2; exit 1; }
    echo "== $name"
    "$program" "$@"
done
