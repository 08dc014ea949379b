# What ./run, ./test and .ci/run share. They set `root` to the project's folder first.

server_packages=(g++ cmake ninja-build libsqlite3-dev libzstd-dev nlohmann-json3-dev libcli11-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev tmux)

# Every core, unless CMake's own variables ask for fewer.
build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
test_jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# install_missing PACKAGE...: does nothing on a system without Debian's package manager.
install_missing() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2; exit 1; }
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    # dpkg reports each package that it unpacks on standard output, and its errors on standard error.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure PRESET [CMAKE_OPTION...]
configure() {
    local launcher=
    if command -v ccache >/dev/null; then launcher=ccache; fi
    cmake -S "$root" --log-level=WARNING -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" --preset "$@" >/dev/null
}

# build_and_test PRESET [CTEST_OPTION...]
build_and_test() (
    cd "$root"
    configure "$1" -DORVANE_TESTS=ON
    cmake --build --preset "$1" --parallel "$build_jobs"
    ctest --parallel "$test_jobs" --no-tests=error --preset "$@"
)
