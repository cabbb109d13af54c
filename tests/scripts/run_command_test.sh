#!/usr/bin/env bash
# The run command builds what it runs: the program, its install tree and the stand-ins for the
# project's Wine prefix, and none of the test programs. Checked on the target graph that CMake
# reports for a freshly configured Windows build (its file API), so nothing is compiled.
source "$(dirname "$0")/../../scripts/lib.sh"

build="$SANDBOX_DIR"
rm -rf "$build"
mkdir -p "$build/.cmake/api/v1/query"
touch "$build/.cmake/api/v1/query/codemodel-v2"
cmake -S "$ROOT" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release >/dev/null
reply="$build/.cmake/api/v1/reply"

# A target and every target it depends on, one a line.
declare -A built=()
add_with_dependencies() {
    [ -n "${built[$1]:-}" ] && return
    built[$1]=1
    local file
    file=$(ls "$reply"/target-"$1"-*.json)
    for dependency in $(grep -o '"id" : "[^":]*::' "$file" | sed 's/.*"id" : "//; s/:://'); do
        add_with_dependencies "$dependency"
    done
}
for target in "${PROGRAM_TARGETS[@]}"; do add_with_dependencies "$target"; done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
grep -qF 'build_windows "${PROGRAM_TARGETS[@]}"' "$ROOT/scripts/run.sh" || fail "run.sh does not build the program's targets"
for needed in Bootcrest pool_tree utility_tree biosprobe command_com mspaint_standin; do
    [ -n "${built[$needed]:-}" ] || fail "the run command does not build $needed"
done
for target in "${!built[@]}"; do
    case "$target" in
        *test* | gtest* | gmock* | shoot | award_probe | script_launch | view_demo | marker_helper)
            fail "the run command builds $target" ;;
    esac
done
rm -rf "$build"
[ $failures -eq 0 ] && echo "PASS: the run command builds ${#built[@]} targets: $(echo "${!built[@]}" | tr ' ' '\n' | sort | tr '\n' ' ')"
[ $failures -eq 0 ]
