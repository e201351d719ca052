#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures one preset
# and builds the given targets (all of the preset's default build when none is given).
# Usage: scripts/setup.sh [preset] [target...]   (default preset: debug)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-debug}
shift || true

missing=()
while read -r pkg; do
    [ -z "$pkg" ] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < scripts/packages.txt

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
