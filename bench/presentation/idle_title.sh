#!/usr/bin/env bash
# CPU per frame of the game idling on the title, in a window (the dummy
# video driver, so no screen is needed; every frame is painted or found
# unchanged as a player's window does): two runs that differ only by 1,000
# idle frames, the CPU time (user + sys, /usr/bin/time) of the difference
# divided by 1,000. Goal: at most 3 ms a frame.
#   bench/presentation/idle_title.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-5}
game="$build/dwellory"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script() {  # idle frames -> script file
  printf 'wait-until-active play 10\nwait 1\nframes %s\nquit\n' "$1" >"$work/idle$1.txt"
  echo "$work/idle$1.txt"
}
cpu() {  # idle frames -> CPU milliseconds of the whole run
  rm -rf "$work/data"
  /usr/bin/time -f '%U %S' -o "$work/time.txt" "$game" --fixed-step --seed 1 --data-dir "$work/data" \
    --utc-now 2026-03-10T10:00:00Z --script "$(script "$1")" >/dev/null 2>&1
  awk '{ printf "%d\n", ($1 + $2) * 1000 }' "$work/time.txt"
}
per=()
for _ in $(seq "$runs"); do
  short=$(cpu 100)
  long=$(cpu 1100)
  per+=("$(awk -v a="$short" -v b="$long" 'BEGIN { printf "%.3f\n", (b - a) / 1000 }')")
done
printf '%s\n' "${per[@]}" | sort -n | awk -v r="$runs" '{a[NR]=$1} END { printf "idle title: %.3f ms CPU a frame (median of %d; min %.3f, max %.3f)\n", a[int((NR+1)/2)], r, a[1], a[NR] }'
