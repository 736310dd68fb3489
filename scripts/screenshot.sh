#!/usr/bin/env bash
# Takes the screenshot of the main window from the real program in an X server of its own
# (Xvfb), with a fresh home, on an American desktop, or on a German, French or Spanish one.
#   screenshot.sh [--scale N] [--language de|fr|es] [OUT]
# OUT defaults to docs/main_window.png, or docs/main_window_LANGUAGE.png
set -euo pipefail
cd "$(dirname "$0")/.."

scale=1
if [ "${1:-}" = "--scale" ]; then scale=$2; shift 2; fi
language=en
if [ "${1:-}" = "--language" ]; then language=$2; shift 2; fi
case $language in
  en) locale=en_US.UTF-8 default=docs/main_window.png ;;
  de) locale=de_DE.UTF-8 default=docs/main_window_de.png ;;
  fr) locale=fr_FR.UTF-8 default=docs/main_window_fr.png ;;
  es) locale=es_ES.UTF-8 default=docs/main_window_es.png ;;
  *) echo "no such language: $language" >&2; exit 1 ;;
esac
out=$(realpath -m "${1:-$default}")

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target mrtpro
mkdir -p "$(dirname "$out")"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data LC_ALL=$locale LANGUAGE=$language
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
