#!/usr/bin/env bash
# Regenerates the reference screenshots that the screenshot tests compare against. Run it after a
# deliberate change to how the sample looks, look at the pictures, and commit them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh debug tavo-play
play=build/debug/app/tavo-play
out=tests/fixtures/screenshots
mkdir -p "$out"
"$play" --headless --scene Room --frames 10 --screenshot "$out/room.png"
"$play" --headless --scene Room --frames 10 --replay tests/fixtures/replays/room_taps.replay \
    --screenshot "$out/room_after_taps.png"
echo "Wrote $out/room.png and $out/room_after_taps.png"
