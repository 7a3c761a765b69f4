#!/usr/bin/env bash
# Configures and builds Vorelan in build/ (or the folder given as BUILD_DIR).
# Extra arguments are passed to CMake's configure step. BUILD_TARGET, when
# set, builds that target alone (the program: vorelan) instead of the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
target=()
[ -n "${BUILD_TARGET:-}" ] && target=(--target "$BUILD_TARGET")
cmake --build "$build_dir" -j"$(nproc)" "${target[@]}"
