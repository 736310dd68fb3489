#!/usr/bin/env bash
# Takes the screenshot of the main window from the real program in an X server of its own
# (Xvfb), with a fresh home, on an American desktop.
#   screenshot.sh [--scale N] [OUT]      OUT defaults to docs/main_window.png
set -euo pipefail
cd "$(dirname "$0")/.."

scale=1
if [ "${1:-}" = "--scale" ]; then scale=$2; shift 2; fi
out=$(realpath -m "${1:-docs/main_window.png}")

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target mrtpro
mkdir -p "$(dirname "$out")"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data LC_ALL=en_US.UTF-8
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale OUT=$out
xvfb-run -a -s "-screen 0 2560x2048x24" bash -c '
  build/bin/mrtpro &
  program=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Mirelton Pro [0-9.]+\$" | head -n 1)
  # The splash window closes itself after five seconds.
  sleep 6
  # No dates inside, so the same window gives the same file.
  import -window "$window" -strip -define png:exclude-chunk=date,time "$OUT"
  kill "$program"
'
echo "$out"
