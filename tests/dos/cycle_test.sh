#!/usr/bin/env bash
# cycle_test.sh TREE: the utility scripts of the install tree TREE under a real DOS, every case of
# cycle_cases.sh, as many at once as the machine has processors (each boots its own qemu) or as
# BED_JOBS says. BED_CASES (a pattern) picks cases, and must pick one at least. BED_DIR names the
# work directory, build/dos-bed in the checkout unless it is given; each case has its directory
# there, which keeps what DOS showed (screen.txt) and, when the case failed, its disks.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
TREE=$(cd "$1" && pwd)
pattern=${BED_CASES:-.}
root=${BED_DIR:-$(cd "$HERE/../.." && pwd)/build/dos-bed}
mkdir -p "$root"
root=$(cd "$root" && pwd)
rm -rf "$root/machines" "$root/results" "$root/cases"
start=$SECONDS

# The table first: a list that cannot be made (a cut list whose end line is gone) stops the run.
if ! bash "$HERE/cycle_cases.sh" "$TREE" list > "$root/all-cases" 2> "$root/list.err"; then
    echo "DOS bed: the cases cannot be listed:"
    sed 's/^/    /' "$root/list.err"
    exit 1
fi
grep -E -- "$pattern" "$root/all-cases" > "$root/cases"
total=$(wc -l < "$root/cases")
if [ "$total" -eq 0 ]; then
    echo "DOS bed: no case matches BED_CASES='$pattern'"
    exit 1
fi

echo "DOS bed: preparing the machines that the cases copy"
export MACHINE_BASE="$root/machines/base" MACHINE_STAGED="$root/machines/staged"
bash "$HERE/cycle_cases.sh" "$TREE" prepare "$root/machines" > "$root/prepare.log" 2>&1
case $? in
    0) ;;
    3) # A set-up error: the cases make their machines themselves, and fail where this failed.
       echo "DOS bed: the machines that the cases copy could not be made:"
       cat "$root/prepare.log"
       rm -rf "$root/machines" ;;
    *) # The cases that start from a staged machine then stage it themselves, and fail there.
       echo "DOS bed: the staging of the usual machine failed:"
       cat "$root/prepare.log"
       rm -rf "$MACHINE_STAGED" "$root/machines/need-"* ;;
esac
jobs=${BED_JOBS:-$(nproc)}
echo "DOS bed: $total cases, $jobs at a time"
export HERE TREE root
# A passing case keeps its logs; its disks go.
# shellcheck disable=SC2016
xargs -P "$jobs" -I{} bash -c '
    rm -rf "$root/{}"
    if bash "$HERE/cycle_cases.sh" "$TREE" run {} "$root/{}" > "$root/{}.log" 2>&1; then
        echo "PASS {}"; grep "^  NOTE" "$root/{}.log"
        rm -f "$root/{}/disk.img" "$root/{}/floppy.img"
    else
        echo "FAIL {}"; sed "s/^/    /" "$root/{}.log"; [ ! -f "$root/{}/screen.txt" ] || echo "    (what DOS showed: $root/{}/screen.txt)"
    fi' < "$root/cases" | tee "$root/results"
passed=$(grep -c '^PASS' "$root/results")
failed=$((total - passed))
echo "DOS bed: $((SECONDS - start)) s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
