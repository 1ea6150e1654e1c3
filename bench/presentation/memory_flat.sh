#!/usr/bin/env bash
# Peak memory of a long headless run stays flat: the game plays a script
# that opens and closes title windows over and over, once stopped after the
# first 1,000 frames and once after 10,000; the peaks (/usr/bin/time -v)
# must not differ by more than the allowance (default 4 MB).
#   bench/presentation/memory_flat.sh BUILD_DIR [ALLOWANCE_KB]
set -euo pipefail
build=${1:?build directory}
allowance=${2:-4096}
game="$build/dwellory"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script="$work/cycle.txt"
{
  echo "frames 3"
  echo "wait 1.5"
  for _ in $(seq 120); do
    echo "tap setting"
    echo "wait 0.5"
    echo "key escape"
    echo "wait 0.5"
    echo "tap language"
    echo "wait 0.5"
    echo "key escape"
    echo "wait 0.5"
  done
} >"$script"
peak() {  # frames -> peak resident set in kB
  rm -rf "$work/data"
  /usr/bin/time -v "$game" --headless --fixed-step --seed 1 --frames "$1" --data-dir "$work/data" \
    --script "$script" 2>"$work/time.txt" >/dev/null || { cat "$work/time.txt" >&2; exit 1; }
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt"
}
first=$(peak 1000)
last=$(peak 10000)
echo "peak after 1,000 frames: ${first} kB; after 10,000 frames: ${last} kB; growth $((last - first)) kB"
if [ $((last - first)) -gt "$allowance" ]; then
  echo "memory grows by more than ${allowance} kB" >&2
  exit 1
fi
