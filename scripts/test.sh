#!/usr/bin/env bash
# test.sh -- installs what the game needs, builds it and runs the whole test suite.
#   ./scripts/test.sh [<build folder> [cmake options...]]
# Default build folder: build (next to this folder). The tests need no display
# and no audio device.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
BUILD="${1:-${RAIMEI_BUILD:-$RAIMEI_ROOT/build}}"
if [ $# -gt 0 ]; then shift; fi
raimei_install_packages
raimei_build "$BUILD" "$@"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export RAIMEI_HEADLESS=1
# Under the sanitizers, leaks are reported except those of the libraries'
# own faults listed in the suppression file (none of the game's).
export LSAN_OPTIONS="suppressions=$RAIMEI_ROOT/tests/leak_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Every test carries its own time limit (tests/CMakeLists.txt); --timeout is
# the limit of any test that has none, so that no hang runs on unnamed.
# CTEST_PARALLEL_LEVEL sets how many tests run at once (default: one a core).
ctest --test-dir "$BUILD" -j "$(raimei_jobs "${CTEST_PARALLEL_LEVEL:-}")" --output-on-failure --timeout 300
