#!/usr/bin/env bash
# cycle_test.sh TREE: the utility scripts of the install tree TREE under a real DOS, every case of
# cycle_cases.sh, as many at once as the machine has processors (each boots its own qemu) or as
# BED_JOBS says. BED_CASES (a pattern) picks cases; BED_DIR names the work directory (a temporary
# one is removed).
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
TREE=$(cd "$1" && pwd)
pattern=${BED_CASES:-.}
root=${BED_DIR:-}
if [ -z "$root" ]; then
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
fi
mkdir -p "$root"
start=$SECONDS

echo "DOS bed: preparing the machines that the cases copy"
export MACHINE_BASE="$root/machines/base" MACHINE_STAGED="$root/machines/staged"
if ! bash "$HERE/cycle_cases.sh" "$TREE" prepare "$root/machines" > "$root/prepare.log" 2>&1; then
    # The cases that start from a staged machine then stage it themselves, and fail there.
    echo "DOS bed: the staging of the usual machine failed:"
    cat "$root/prepare.log"
    rm -rf "$MACHINE_STAGED"
fi
bash "$HERE/cycle_cases.sh" "$TREE" list | grep -E -- "$pattern" > "$root/cases"
total=$(wc -l < "$root/cases")
jobs=${BED_JOBS:-$(nproc)}
echo "DOS bed: $total cases, $jobs at a time"
export HERE TREE root
# shellcheck disable=SC2016
xargs -P "$jobs" -I{} bash -c '
    if bash "$HERE/cycle_cases.sh" "$TREE" run {} "$root/{}" > "$root/{}.log" 2>&1; then
        echo "PASS {}"
    else
        echo "FAIL {}"; sed "s/^/    /" "$root/{}.log"; echo "    (what DOS showed: $root/{}/screen.txt)"
    fi; rm -f "$root/{}/disk.img" "$root/{}/floppy.img"' < "$root/cases" | tee "$root/results"
passed=$(grep -c '^PASS' "$root/results")
failed=$((total - passed))
echo "DOS bed: $((SECONDS - start)) s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
