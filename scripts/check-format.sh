#!/usr/bin/env bash
# Checks that every C++ source follows the checked-in .clang-format, with clang-format 14 (other
# versions format differently). CI runs it after the tests.
# Usage: scripts/check-format.sh          name the files that differ; exit 1 when any does
#        scripts/check-format.sh --fix    reformat every file in place and empty the pending list
# scripts/format-pending.txt names files not yet formatted; the check skips them until --fix runs.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
command -v "$format" >/dev/null || { echo "$format is missing: run scripts/setup.sh" >&2; exit 1; }
pending=scripts/format-pending.txt

mapfile -t all < <(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = "--fix" ]; then
    "$format" -i "${all[@]}"
    : > "$pending"
    echo "Formatted ${#all[@]} files."
    exit 0
fi

mapfile -t files < <(printf '%s\n' "${all[@]}" | grep -vxF -f "$pending" || true)
# Batches of files checked in parallel. Each batch prints the names of its differing files in
# one short write at its end (clang-format's own messages interleave across batches).
mapfile -t differing < <(printf '%s\0' "${files[@]}" |
    xargs -0 -n 32 -P "$(nproc)" sh -c '"$0" --dry-run --Werror "$@" 2>&1 >/dev/null |
        sed -n "s/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p" | sort -u' "$format" |
    sort -u)
if [ ${#differing[@]} -gt 0 ]; then
    printf 'Not formatted: %s\n' "${differing[@]}"
    echo "${#differing[@]} files differ from .clang-format; run scripts/check-format.sh --fix"
    exit 1
fi
echo "Formatting: ${#files[@]} files follow .clang-format ($(grep -c . "$pending" || true) pending)."
