#!/usr/bin/env bash
# Cold start of the game into the house: a new data folder each run, the
# player record of a returning player, headless at a fixed step, from the
# process start to the frame on which the decor scene's canvas is up.
# Whole-process wall time, median of the runs.
#   bench/decor/decor_cold_start.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-11}
here=$(cd "$(dirname "$0")" && pwd)
game="$build/dwellory"
record="$here/../../tests/app/records/rosa_porch.json"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
times=()
for _ in $(seq "$runs"); do
  data=$(mktemp -d)
  s=$(date +%s%N)
  "$game" --headless --fixed-step --frames 3000 --data-dir "$data" --record "$record" \
    --utc-now 2026-03-10T10:00:00Z --script "$here/to_decor.txt" >/dev/null 2>&1 || { echo "failed" >&2; exit 1; }
  e=$(date +%s%N)
  rm -rf "$data"
  times+=($(( (e - s) / 1000 )))
done
printf '%s\n' "${times[@]}" | median | awk -v r="$runs" '{ printf "decor cold start %.1f ms (median of %d)\n", $1 / 1000, r }'
