#!/usr/bin/env bash
# Sets everything up, builds the tests and runs the whole suite. This is what CI runs.
# Usage: scripts/test.sh [preset]
#   ci     (default) clang 14 with AddressSanitizer + UndefinedBehaviorSanitizer
#   debug  GCC, jumbo build;  dev  GCC, one object per source (incremental)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-ci}
scripts/setup.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
