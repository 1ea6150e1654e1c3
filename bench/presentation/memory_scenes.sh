#!/usr/bin/env bash
# Peak memory after visiting every scene against the title's: one headless
# run stops on the title, another goes from the title through every room of
# the house, every hidden-object scene and a match-three level. Peak
# resident set of each (/usr/bin/time -v) and the difference; the goal is a
# difference of at most the allowance (default 40 MB).
#   bench/presentation/memory_scenes.sh BUILD_DIR [ALLOWANCE_MB] [RUNS]
set -euo pipefail
build=${1:?build directory}
allowance=${2:-40}
runs=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
game="$build/dwellory"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A returning player who owns every room and has seen the tutorials.
python3 - "$here/../../tests/app/records/rosa_porch.json" "$work/record.json" <<'PY'
import json, sys
record = json.load(open(sys.argv[1]))
rooms = len(record.get("roomBought") or [True] * 4)
record["roomBought"] = [True] * rooms
record["roomUnlocked"] = [True] * rooms
record["currentRoom"] = 0
json.dump(record, open(sys.argv[2], "w"))
PY

cat >"$work/title.txt" <<'S'
wait-until-active play 10
wait 3
quit
S
{
  echo "wait-until-active play 10"
  echo "wait 3"
  echo "tap play"
  echo "wait-until-active continue 5"
  echo "tap continue"
  echo "wait-until-active \"Overlay Menu\" 15"
  echo "wait 1.5"
  echo "tap start"
  echo "wait 1"
  for room in 2 3 4; do
    echo "tap map"
    echo "wait-until-active \"Room $room/Go Button\" 5"
    echo "wait 0.5"
    echo "tap \"Room $room/Go Button\""
    echo "wait 4"
    echo "expect-scene DecorScene"
  done
  for scene in $(seq 16); do
    echo "play-ho-scene $scene"
    echo "wait 4"
    echo "expect-scene HiddenObjectScene"
  done
  echo "start-match3"
  echo "wait 4"
  echo "expect-scene Match3Scene"
  echo "quit"
} >"$work/every.txt"

peak() {  # script -> peak resident set in kB
  rm -rf "$work/data"
  /usr/bin/time -v -o "$work/time.txt" "$game" --fixed-step --seed 1 --frames 20000 --data-dir "$work/data" \
    --record "$work/record.json" --utc-now 2026-03-10T10:00:00Z --script "$1" \
    >"$work/out.txt" 2>&1 || { grep -v '^\[Sound' "$work/out.txt" | tail -n 15 >&2; exit 1; }
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
titles=() everys=()
for _ in $(seq "$runs"); do  # alternated, so a drift of the machine hits both
  titles+=("$(peak "$work/title.txt")")
  everys+=("$(peak "$work/every.txt")")
done
title=$(printf '%s\n' "${titles[@]}" | median)
every=$(printf '%s\n' "${everys[@]}" | median)
echo "peak on the title: $((title / 1024)) MB; after every scene: $((every / 1024)) MB;" \
  "difference $(((every - title) / 1024)) MB (goal at most ${allowance} MB; medians of $runs)"
