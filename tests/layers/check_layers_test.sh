#!/usr/bin/env bash
# check_layers_test.sh PYTHON CHECK SOURCE_DIR BUILD_DIR
set -uo pipefail
python=$1 check=$2 src=$3 build=$4
fail() { echo "check_layers_test: $*"; exit 1; }

# The clean tree, includes and the library graph.
out=$("$python" "$check" --root "$src" --build "$build") || fail "the clean tree fails: $out"

# A copy of the layered folders (sources only) with planted faults.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$src" && git ls-files -- engine platform content core ui flow economy hidden_object match_three decor game app |
  grep -E '\.(h|cpp)$' | while read -r f; do mkdir -p "$tmp/$(dirname "$f")"; cp "$f" "$tmp/$f"; done)
out=$("$python" "$check" --root "$tmp") || fail "the copy fails before anything is planted: $out"

printf '#include "ui/WindowManager.h"\n' > "$tmp/core/save/X.cpp"
out=$("$python" "$check" --root "$tmp") && fail "an upward include passes"
grep -qF 'layer check: core/save/X.cpp includes ui/WindowManager.h (ui above core)' <<<"$out" ||
  fail "the message does not name both files: $out"
rm "$tmp/core/save/X.cpp"

# Peers may not include each other, either way.
printf '#include "match_three/Match3Mode.h"\n' > "$tmp/hidden_object/Y.h"
out=$("$python" "$check" --root "$tmp") && fail "a peer include passes"
grep -qF 'layer check: hidden_object/Y.h includes match_three/Match3Mode.h' <<<"$out" || fail "peer message: $out"
rm "$tmp/hidden_object/Y.h"

# flow/ sees nothing of the game above it.
printf '#include "economy/CoinsManager.h"\n' > "$tmp/flow/start/Z.cpp"
out=$("$python" "$check" --root "$tmp") && fail "flow including economy passes"
grep -qF 'layer check: flow/start/Z.cpp includes economy/CoinsManager.h (economy above flow)' <<<"$out" ||
  fail "flow message: $out"
echo "check_layers_test: ok"
