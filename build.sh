#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and then runs the player ("run"), runs every test ("test"),
# or cross-builds the Windows program ("windows": build-windows/marrowick.exe).
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libx11-dev libsdl2-ttf-dev libfontconfig-dev libfreetype-dev libpng-dev zlib1g-dev libdeflate-dev libspng-dev
  fonts-ipafont-gothic
  libgtest-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool x11-utils imagemagick python3 gdb
  # The Windows program: MinGW-w64 (POSIX threads) and its resource compiler; its tests under
  # Wine, read from outside with pefile.
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  wine wine64 python3-pefile
)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}

jobs=$(nproc)

# Every build folder, the Windows one too, takes the pictures, sounds and icon generated once,
# in a folder of their own.
resources=$PWD/build-resources/resources/generated

build_resources() {
  cmake -S . -B build-resources -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARROWICK_TESTS=OFF -DMARROWICK_BENCH=OFF \
    >/dev/null
  cmake --build build-resources -j "$jobs" --target generated_resources
}

build() {  # build <dir> [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DMARROWICK_RESOURCE_DIR="$resources" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# The Windows program, cross-built with the resources generated in build-resources/.
build_windows() {  # build_windows [cmake options...]
  cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.toolchain.cmake \
    -DCMAKE_BUILD_TYPE=Release -DMARROWICK_RESOURCE_DIR="$resources" "$@" >/dev/null
  cmake --build build-windows -j "$jobs"
}

# The Windows tests: the Win32 layer's own under Wine, the PE checks, the end-to-end runs.
test_windows() {
  build_windows -DMARROWICK_TESTS=ON
  (cd build-windows && ctest --no-tests=error --output-on-failure -j "$jobs")
}

case "${1:-}" in
  run)
    install_packages
    build_resources
    build build-run -DCMAKE_BUILD_TYPE=Release -DMARROWICK_TESTS=OFF -DMARROWICK_BENCH=OFF
    exec ./build-run/marrowick
    ;;
  test)
    install_packages
    build_resources
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARROWICK_TESTS=ON
    (cd build && ctest --no-tests=error --output-on-failure -j "$jobs")
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMARROWICK_SANITIZE=ON -DMARROWICK_TESTS=ON -DMARROWICK_BENCH=OFF
    (cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --no-tests=error --output-on-failure -j "$jobs")
    # The fuzz targets need clang's libFuzzer; a short run of each.
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DMARROWICK_FUZZ=ON \
      -DMARROWICK_TESTS=ON -DMARROWICK_BENCH=OFF -DMARROWICK_RESOURCE_DIR="$resources" >/dev/null
    cmake --build build-fuzz -j "$jobs" --target fuzz_script_cutter fuzz_picture_decode fuzz_sound_load fuzz_seeds
    (cd build-fuzz && ctest --no-tests=error -R '^fuzz[.]' --output-on-failure -j "$jobs")
    # The Windows program from the same generated resources.
    test_windows
    ;;
  windows)
    install_packages
    build_resources
    build_windows -DMARROWICK_TESTS=OFF
    ;;
  *)
    echo "usage: $0 run|test|windows" >&2
    exit 2
    ;;
esac
