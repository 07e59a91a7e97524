#!/usr/bin/env bash
# Installs the Debian packages that the named groups need, skipping what is
# installed already, so a second run is quick. Groups:
#   build    compilers, CMake, Ninja, GoogleTest, Google Benchmark
#   qt       Qt 6 Widgets, fonts and xcb (the Linux back end and its display check)
#   display  a virtual X display, a window manager and X input tools
#   windows  the mingw-w64 cross compiler and the PE checks
#   wine     Wine, to run Lorvane1.exe (32-bit)
#   fuzz     clang and its sanitizer run times
#   bench    the peers that the benchmarks compare against
set -euo pipefail

declare -A groups=(
    [build]="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev python3"
    [qt]="qt6-base-dev qt6-qpa-plugins fonts-liberation fontconfig libxcb1-dev"
    [display]="xvfb xdotool wmctrl openbox x11-utils imagemagick"
    [windows]="g++-mingw-w64-i686 binutils-mingw-w64-i686 python3-pefile icoutils"
    [wine]="wine wine32:i386"
    [fuzz]="clang clang-14 libclang-rt-14-dev"
    [bench]="qt6-tools-dev libqt6uitools6 libqt6opengl6-dev libx11-dev"
)

wanted=()
for group in "$@"; do
    [[ -n "${groups[$group]+x}" ]] || { echo "install-deps: no group '$group'" >&2; exit 2; }
    read -ra packages <<<"${groups[$group]}"
    wanted+=("${packages[@]}")
done

needs_i386=false
missing=()
for package in "${wanted[@]}"; do
    [[ "$package" == *:i386 ]] && needs_i386=true
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
if $needs_i386 && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${as_root[@]}" dpkg --add-architecture i386
fi
echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
