#!/usr/bin/env bash
# Builds and starts the program; without a display it runs on a virtual one (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BUILD="${BUILD:-build}"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD/bin/mbx" "$@"
else
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/bin/mbx" "$@"
fi
