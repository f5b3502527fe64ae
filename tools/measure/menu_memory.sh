#!/usr/bin/env bash
# Measures the game's memory in the menu, in a real window on the display that DISPLAY names.
#   tools/measure/menu_memory.sh [runs] [size] [visits]
# Each run starts the game with fresh preferences, waits for the menu to settle and prints its peak (VmHWM)
# and resident memory (VmRSS) in MiB. With visits, it then enters Africa by its picture and comes back by the
# house button that many times, printing the resident memory after each return. Last comes the median peak.
set -euo pipefail
root=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../..
runs=${1:-5}
size=${2:-1280x800}
visits=${3:-0}
game=${GAME:-$root/build/doctor-pip}
settle=${SETTLE:-8}
width=${size%x*}
height=${size#*x}

mib() { awk -v field="$1" '$1 == field":" { printf "%.1f", $2 / 1024 }' "/proc/$2/status"; }

# Presses a point given in fractions of the window.
press() {
  local x y
  x=$(awk -v f="$2" -v w="$width" 'BEGIN { printf "%d", f * w }')
  y=$(awk -v f="$3" -v h="$height" 'BEGIN { printf "%d", f * h }')
  xdotool mousemove --window "$1" "$x" "$y" mousedown 1
  sleep 0.15
  xdotool mouseup 1
}

peaks=()
for ((run = 1; run <= runs; run++)); do
  config=$(mktemp -d)
  XDG_CONFIG_HOME=$config "$game" --size "$size" >"$config/log" 2>&1 &
  pid=$!
  sleep "$settle"
  peak=$(mib VmHWM "$pid")
  line="run $run: peak $peak MiB, resident $(mib VmRSS "$pid") MiB"
  if ((visits > 0)); then
    window=$(xdotool search --pid "$pid" | tail -1)
    for ((visit = 1; visit <= visits; visit++)); do
      press "$window" 0.37 0.77  # "Maybe later", when the menu asks for a rating; else the grass
      sleep 2
      press "$window" 0.20 0.38  # Africa's picture
      sleep "${WORLD_WAIT:-14}"
      press "$window" 0.05 0.07  # the house
      sleep "$settle"
      line+=", after visit $visit $(mib VmRSS "$pid") MiB"
    done
  fi
  echo "$line"
  peaks+=("$peak")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$config"
done
printf '%s\n' "${peaks[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median peak of %d: %.1f MiB\n", NR, v[int((NR + 1) / 2)] }'
