# The runtime libraries of the shipped 32-bit build, rebuilt for the original Pentium (i586).
# Sourced after lib.sh, not run.
#
# Debian's i686 mingw-w64 runtime (the C run time's start-up and libraries, libgcc, libstdc++) is
# compiled for the Pentium Pro and holds conditional moves; a static program takes them in with
# it. So the pieces that the shipped build links are rebuilt with -march=i586 from Debian's own
# source packages (mingw-w64 with Debian's changes; the GCC release in gcc-12-source) and with
# the installed cross compiler, once per machine, outside the checkout, in a cache named after the
# installed compiler and runtime packages. The build links with -B<cache>/lib/, so that the
# compiler driver takes crt2.o, crtbegin.o, crtend.o and the static libraries from there first.

I586_HOST_PACKAGES=(dpkg-dev gawk xz-utils libgmp-dev libmpfr-dev libmpc-dev debian-archive-keyring)
# The packages whose versions name the cache: the compiler, its runtime, the C run time and the
# headers the runtime is built against, the binary utilities.
I586_KEY_PACKAGES=(gcc-mingw-w64-i686-win32 g++-mingw-w64-i686-win32 gcc-mingw-w64-i686-win32-runtime
                   mingw-w64-i686-dev mingw-w64-common binutils-mingw-w64-i686)
I586_RECIPE=1  # raise when the steps below change, so that every machine builds afresh
I586_TARGET=i686-w64-mingw32
I586_CFLAGS="-O2 -march=i586 -mtune=generic -mno-mmx -mno-sse -mno-sse2"
I586_PIECES=(crt2.o libmingw32.a libmingwex.a libmsvcrt.a libmoldname.a
             crtbegin.o crtend.o libgcc.a libgcc_eh.a libstdc++.a libsupc++.a)

i586_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo none; }

# The installed versions of the key packages, one "package version" a line, and the recipe.
i586_key_text() {
    local p
    for p in "${I586_KEY_PACKAGES[@]}"; do echo "$p $(i586_version "$p")"; done
    echo "recipe $I586_RECIPE"
}

# mkdir -p for an apt directory tree of our own, and apt-get with it: the host's sources, lists
# and package cache are neither read nor changed.
i586_apt() {
    local apt=$1
    shift
    apt-get -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null \
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root "$@"
}

# Fetches the two source packages into $1: mingw-w64 unpacked (with Debian's changes) and the GCC
# release that gcc-12-source holds. Debian's own mingw-w64 runtime is that release as it is: its
# headers carry the release's date (__GLIBCXX__ 20220819) and its libstdc++ the release's code,
# so Debian's updates to the GCC 12 branch (debian/patches/git-updates.diff) are not applied.
i586_fetch_sources() {
    local work=$1 apt="$1/apt" mirror
    mirror=$(debian_mirror)
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$work/src"
    printf '%s\n' \
        "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
        "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
        > "$apt/sources.list"
    say "Fetching Debian's sources of the runtime from $mirror (a private apt list, the host's sources untouched)"
    i586_apt "$apt" -q update

    # The cross compiler's version is gcc-12-source's version with the mingw packaging's own
    # appended ("12.2.0-14+deb12u1+25.2+b1").
    local compiler gcc_version gcc_major crt_version
    compiler=$(i586_version g++-mingw-w64-i686-win32)
    gcc_version=$(sed -E 's/\+[0-9]+(\.[0-9]+)*(\+b[0-9]+)?$//' <<<"$compiler")
    gcc_major=${gcc_version%%.*}
    crt_version=$(i586_version mingw-w64-i686-dev)
    (
        cd "$work/src"
        i586_apt "$apt" -q source "mingw-w64=$crt_version"
        if ! i586_apt "$apt" -q download "gcc-$gcc_major-source=$gcc_version"; then
            echo "warning: gcc-$gcc_major-source $gcc_version (the installed compiler's) is not on the mirror; taking its current one" >&2
            i586_apt "$apt" -q download "gcc-$gcc_major-source"
        fi
        dpkg-deb -x gcc-"$gcc_major"-source_*.deb gcc-source
        tar xf gcc-source/usr/src/gcc-"$gcc_major"/gcc-*-dfsg.tar.xz
        ln -s gcc-"$gcc_major".*/ gcc
        ln -s mingw-w64-*/ mingw-w64
        rm -rf gcc-source ./*.deb ./*.tar.*
    )
}

# The C run time's start-up code and static libraries.
i586_build_crt() {
    local work=$1 jobs=$2 build="$1/build-crt"
    # The objects' directory is made by some of the CRT's rules only, which these targets need
    # not run first.
    mkdir -p "$build/lib32"
    cd "$build"
    "$work/src/mingw-w64/mingw-w64-crt/configure" --host=$I586_TARGET --prefix=/usr/$I586_TARGET \
        --enable-lib32 --disable-lib64 CC=$I586_TARGET-gcc-win32 CFLAGS="$I586_CFLAGS"
    make -j"$jobs" lib32/crt2.o lib32/libmingw32.a lib32/libmingwex.a lib32/libmsvcrt.a lib32/libmoldname.a
    cp lib32/crt2.o lib32/libmingw32.a lib32/libmingwex.a lib32/libmsvcrt.a lib32/libmoldname.a "$work/lib/"
}

# libgcc, without building a compiler: GCC's tree is configured for the target only far enough
# to generate the headers libgcc needs, then libgcc is built with the installed cross compiler.
i586_build_libgcc() {
    local work=$1 jobs=$2 build="$1/build-gcc"
    local options=(--enable-threads=win32 --disable-sjlj-exceptions --with-dwarf2)
    mkdir -p "$build"
    cd "$build"
    "$work/src/gcc/configure" --target=$I586_TARGET --prefix=/usr --with-arch=i586 "${options[@]}" \
        --enable-languages=c,c++ --disable-multilib --disable-nls --disable-bootstrap --disable-lto
    make -j"$jobs" configure-gcc all-build-libiberty
    make -C gcc -j"$jobs" tconfig.h tm.h options.h insn-constants.h insn-modes.h version.h auto-host.h
    make -C gcc -o xgcc -o specs -o Makefile -o config.status libgcc.mvars
    # libgcc installs unwind.h there, for the compiler it would have built.
    mkdir -p "$build/gcc/include" "$build/$I586_TARGET/libgcc"
    cd "$build/$I586_TARGET/libgcc"
    "$work/src/gcc/libgcc/configure" --srcdir="$work/src/gcc/libgcc" --host=$I586_TARGET \
        --with-build-subdir=. "${options[@]}" CC=$I586_TARGET-gcc-win32 CFLAGS="$I586_CFLAGS"
    make -j"$jobs"
    cp crtbegin.o crtend.o libgcc.a libgcc_eh.a "$work/lib/"
}

# libstdc++ on its own, with its own headers, configured as Debian's is (its string with no shared
# empty representation). The RDRAND and RDSEED checks are answered no: GCC expands those
# built-ins in std::random_device with a conditional move even for the i586.
i586_build_libstdcxx() {
    local work=$1 jobs=$2 build="$1/build-libstdc++"
    mkdir -p "$build"
    cd "$build"
    "$work/src/gcc/libstdc++-v3/configure" --host=$I586_TARGET --prefix=/usr --disable-shared --enable-static \
        --enable-threads=win32 --disable-libstdcxx-pch --disable-nls --enable-fully-dynamic-string \
        CC=$I586_TARGET-gcc-win32 CFLAGS="$I586_CFLAGS" \
        CXX="$I586_TARGET-g++-win32 -nostdinc++" CXXFLAGS="$I586_CFLAGS" \
        ac_cv_x86_rdrand=no ac_cv_x86_rdseed=no
    make -j"$jobs"
    cp src/.libs/libstdc++.a libsupc++/.libs/libsupc++.a "$work/lib/"
}

# Runs one build step with its output in a log; on failure shows the log's end.
i586_step() {
    local name=$1 log="$2/$1.log" start=$SECONDS
    shift 2
    local rc
    set +e
    (set -e; "$@") >"$log" 2>&1
    rc=$?
    set -e
    if [ $rc -eq 0 ]; then
        echo "    $name: built in $((SECONDS - start)) s"
    else
        echo "    $name: FAILED after $((SECONDS - start)) s; the end of $log:" >&2
        tail -n 30 "$log" >&2
        return 1
    fi
}

# Builds the runtime into $1/lib, then writes the marker $1/complete with the key, last.
i586_build() {
    local cache=$1 work="$1/work" jobs start=$SECONDS
    jobs=$(nproc)
    rm -rf "$cache"
    mkdir -p "$work/lib"
    i586_fetch_sources "$work"
    say "Building the runtime for i586 (C run time, libgcc, libstdc++ side by side, make -j$jobs; logs in $work)"
    local pids=() part failed=0
    for part in crt libgcc libstdcxx; do
        i586_step "$part" "$work" "i586_build_$part" "$work" "$jobs" &
        pids+=($!)
    done
    for part in "${pids[@]}"; do wait "$part" || failed=1; done
    [ $failed -eq 0 ] || { echo "error: the i586 runtime did not build; the logs stay in $work" >&2; return 1; }
    mkdir -p "$cache/lib"
    for part in "${I586_PIECES[@]}"; do cp "$work/lib/$part" "$cache/lib/"; done
    rm -rf "$work"
    i586_key_text > "$cache/complete"
    say "The i586 runtime is built in $cache ($((SECONDS - start)) s, $(du -sh "$cache" | cut -f1))"
}

# Makes the i586 runtime ready and sets I586_RUNTIME to its lib directory. The cache is
# /var/cache/bootcrest/i586-runtime-<key> (BOOTCREST_I586_CACHE names another place); it is made
# afresh when it is missing, unfinished or built for other package versions.
i586_runtime_ready() {
    ensure_packages "${I586_HOST_PACKAGES[@]}"
    local key_text key cache
    key_text=$(i586_key_text)
    key=$(sha256sum <<<"$key_text" | cut -c1-12)
    cache=${BOOTCREST_I586_CACHE:-/var/cache/bootcrest/i586-runtime-$key}
    mkdir -p "$(dirname "$cache")"
    # One run at a time builds it; another waits and then takes the finished one.
    local lock
    exec {lock}>"$cache.lock"
    if ! flock -n "$lock"; then
        say "Waiting for another run that builds the i586 runtime in $cache"
        flock "$lock"
    fi
    if [ -f "$cache/complete" ] && [ "$(cat "$cache/complete")" = "$key_text" ]; then
        say "The i586 runtime is built in $cache (cached; delete that directory to build it afresh)"
    else
        say "Building the runtime libraries for i586 in $cache, once per machine for these package versions" \
            "(about 5-12 min, by the number of cores):" $'\n'"$key_text"
        i586_build "$cache"
    fi
    exec {lock}>&-
    I586_RUNTIME="$cache/lib"
}
