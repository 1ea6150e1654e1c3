#!/bin/sh
# The cloud credentials must never reach git, wherever the resources folder
# sits: `git add -A` has to pass over them. Skipped (77) outside a git work tree.
cd "$1" || exit 1
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git work tree: skipped"; exit 77; }
status=0
for path in resources/GoogleDrive/Settings.json resources/GoogleDrive/Settings.dev.json GoogleDrive/Settings.json; do
    if ! git check-ignore -q --no-index "$path"; then
        echo "not ignored by git: $path"
        status=1
    fi
done
# The rule must stay narrow: other files beside the credentials are kept.
if git check-ignore -q --no-index resources/GoogleDrive/Scopes.json; then
    echo "ignored by git, but not a credentials file: resources/GoogleDrive/Scopes.json"
    status=1
fi
exit $status
