#!/usr/bin/env bash
# Configures and builds Vorelan in build/ (or the folder given as BUILD_DIR).
# scripts/run.sh and scripts/test.sh both build through here with the same
# configuration, so that neither compiles again what the other compiled.
# Warnings stop the build only in the continuous integration (CI=true): a
# newer compiler's new warning never stops a user's build. Extra arguments are
# passed to CMake's configure step. BUILD_TARGET, when set, builds that target
# alone (the program: vorelan) instead of the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
scripts/check_build_folder.sh "$build_dir"

werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DVORELAN_WERROR="$werror" -DVORELAN_BUILD_BENCH=ON "$@" >/dev/null
target=()
[ -n "${BUILD_TARGET:-}" ] && target=(--target "$BUILD_TARGET")
cmake --build "$build_dir" -j"$(nproc)" "${target[@]}"
