#!/usr/bin/env bash
# Start-up of the engine showcase against a bare SDL2 program, each run
# several times; prints both medians and their ratio.
#   bench/presentation/startup_ratio.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-15}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=dummy
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
time_runs() {
  for _ in $(seq "$runs"); do
    local s e
    s=$(date +%s%N)
    "$@" >/dev/null 2>&1
    e=$(date +%s%N)
    echo $(( (e - s) / 1000 ))
  done | median
}
bare=$(time_runs "$build/bench/presentation/bare_sdl_startup")
engine=$(time_runs "$build/bench/presentation/showcase_startup")
echo "bare SDL2 window + one frame: median ${bare} us over ${runs} runs"
echo "engine showcase first frame:  median ${engine} us over ${runs} runs"
awk -v a="$engine" -v b="$bare" 'BEGIN {printf "ratio engine / bare: %.2f\n", a / b}'
