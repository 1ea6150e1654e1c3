#!/bin/sh
# A build folder configured with Unix Makefiles must configure again with
# Ninja once the helper has run, and a folder of the same generator keeps its
# cache. Usage: other_generator.sh HELPER CMAKE
set -u
helper=$1
cmake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir "$work/src"
printf 'cmake_minimum_required(VERSION 3.16)\nproject(probe NONE)\n' >"$work/src/CMakeLists.txt"

"$helper" "$work/none" Ninja || fail "a folder that does not exist is not left alone"

"$cmake" -S "$work/src" -B "$work/build" -G "Unix Makefiles" >/dev/null || fail "first configure"
if "$cmake" -S "$work/src" -B "$work/build" -G Ninja >/dev/null 2>&1; then
    fail "cmake itself accepted another generator; this check no longer shows anything"
fi
"$helper" "$work/build" Ninja 2>/dev/null || fail "helper failed"
"$cmake" -S "$work/src" -B "$work/build" -G Ninja >/dev/null || fail "configure with Ninja after the helper"
grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$work/build/CMakeCache.txt" || fail "cache does not name Ninja"

# Same generator: the cache (and a setting in it) stays.
"$cmake" -S "$work/src" -B "$work/build" -G Ninja -DPROBE_KEPT=yes >/dev/null 2>&1 || fail "configure with a setting"
"$helper" "$work/build" Ninja || fail "helper failed on a matching folder"
grep -q '^PROBE_KEPT:UNINITIALIZED=yes$' "$work/build/CMakeCache.txt" || fail "a matching cache was removed"
echo "ok"
