#!/usr/bin/env bash
# Start-up of the game to its first presented frame against a bare SDL2
# program that loads the same shared libraries (the game's NEEDED entries,
# preloaded), on the window path (SDL offscreen driver) and headless (dummy
# driver, software renderer). Runs alternate; prints medians and ratios.
#   bench/presentation/startup_ratio.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-21}
game="$build/dwellory"
bare="$build/bench/presentation/bare_sdl_startup"
export SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
libs=$(readelf -d "$game" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | tr '\n' ' ')
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
micros() {
  local s e
  s=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  e=$(date +%s%N)
  echo $(( (e - s) / 1000 ))
}
measure() {  # driver, game args..., then bare args after --
  local driver=$1; shift
  local gargs=() bargs=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do gargs+=("$1"); shift; done
  shift || true
  bargs=("$@")
  export SDL_VIDEODRIVER=$driver
  # One run each first: the save file exists and the page cache is warm.
  "$game" --data-dir "$data" "${gargs[@]}" >/dev/null 2>&1
  local g=() b=()
  for _ in $(seq "$runs"); do
    g+=("$(micros "$game" --data-dir "$data" "${gargs[@]}")")
    b+=("$(micros env LD_PRELOAD="$libs" "$bare" "${bargs[@]}")")
  done
  local gm bm
  gm=$(printf '%s\n' "${g[@]}" | median)
  bm=$(printf '%s\n' "${b[@]}" | median)
  awk -v g="$gm" -v b="$bm" -v r="$runs" -v path="$driver" 'BEGIN {
    printf "%-9s game %7.1f ms  bare %7.1f ms  ratio %.2f  (medians of %d)\n", path, g / 1000, b / 1000, g / b, r }'
}
# The game presents its first frame (the loading curtain) in frame 1.
measure offscreen --frames 1
measure dummy --headless --frames 1 -- --headless
