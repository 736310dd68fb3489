#!/usr/bin/env bash
# Start-up to the first painted table, against three peers built alongside: a bare main window of
# the program's size, a QTableWidget window with the same 12 x 8 texts, and the fair peer, that
# table started as the program starts (a splash painted first, Qt Network, Qt Print Support and
# libsodium loaded). Runs them in turn N times on a private X server and prints the medians and
# the program's ratios to them. Earlier programs (other builds' bin/mrtpro) run in turn too,
# "earlier1" and on in the order given, so that a change is weighed in one run on one machine.
#
#   bench/startup.sh [BUILD_DIR] [N] [EARLIER...]
set -euo pipefail

build=${1:-build}
rounds=${2:-21}
earlier=("${@:3}")
bin=$build/bin
for tool in startup_probe mrtpro mrt_startup_bare mrt_startup_table mrt_startup_splash_table; do
  [ -x "$bin/$tool" ] || { echo "Missing $bin/$tool: build the project first." >&2; exit 1; }
done
programs=program
for index in "${!earlier[@]}"; do
  [ -x "${earlier[$index]}" ] || { echo "Missing ${earlier[$index]}." >&2; exit 1; }
  programs="$programs earlier$((index + 1))"
done

# A display number nobody uses, and the server gone again whatever happens.
display=$(( 200 + RANDOM % 600 ))
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$(( display + 1 )); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
results=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$results"' EXIT
mkdir -m 0700 "$results/runtime"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$results/runtime"
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done

# The grid's rows, counted from the window's bottom: above the status bar, below the input panel.
rows=-276,-20
probe() { "$bin/startup_probe" --rows "$rows" --title "$1" -- "${@:2}"; }

# The peers take the program's window size.
size=$(probe "Mirelton Pro 1.6.11" "$bin/mrtpro" | awk '{print $8}')
peers="fair table bare"
for round in $(seq "$rounds"); do
  probe "Mirelton Pro 1.6.11" "$bin/mrtpro" >>"$results/program"
  for index in "${!earlier[@]}"; do
    probe "Mirelton Pro 1.6.11" "${earlier[$index]}" >>"$results/earlier$((index + 1))"
  done
  probe "Start-up peer: table after a splash" "$bin/mrt_startup_splash_table" "$size" >>"$results/fair"
  probe "Start-up peer: table" "$bin/mrt_startup_table" "$size" >>"$results/table"
  probe "Start-up peer: bare window" "$bin/mrt_startup_bare" "$size" >>"$results/bare"
  printf '\rround %d of %d' "$round" "$rounds" >&2
done
echo >&2

# The median of one field of a result file.
median() { awk -v f="$2" '{print $f}' "$results/$1" | sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
# The processor time beside the wall-clock time: steadier where other work shares the machine.
printf '%-8s %10s %10s %10s %10s\n' "" "paint ms" "map ms" "cpu ms" "peak MiB"
for who in $programs $peers; do
  printf '%-8s %10.1f %10.1f %10.1f %10.1f\n' "$who" "$(median "$who" 2)" "$(median "$who" 4)" \
    "$(median "$who" 10)" "$(awk -v k="$(median "$who" 6)" 'BEGIN {print k/1024}')"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a/b}'; }
for who in $programs; do
  for peer in $peers; do
    printf '%-8s / %-5s time %s, cpu %s, memory %s\n' "$who" "$peer:" "$(ratio "$(median $who 2)" "$(median $peer 2)")" \
      "$(ratio "$(median $who 10)" "$(median $peer 10)")" "$(ratio "$(median $who 6)" "$(median $peer 6)")"
  done
done
