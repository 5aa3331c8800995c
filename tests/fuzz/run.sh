#!/bin/sh
# Builds the fuzz targets with clang and runs each briefly over the test fixtures.
#   tests/fuzz/run.sh [<build folder> [<seconds per target>]]
# Without arguments:
#   RAIMEI_FUZZ_BUILD    build folder (default /tmp/raimei-fuzz)
#   RAIMEI_FUZZ_SECONDS  time per target (default 20)
# Exits non-zero when the build fails or a target finds a crash.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
fixtures="$here/../fixtures"
build=${1:-${RAIMEI_FUZZ_BUILD:-/tmp/raimei-fuzz}}
seconds=${2:-${RAIMEI_FUZZ_SECONDS:-20}}
case "$seconds" in
  ''|*[!0-9]*) echo "fuzz: the seconds per target must be a whole number" >&2; exit 2 ;;
esac
jobs=$(nproc 2>/dev/null || echo 4)
cxx=${RAIMEI_FUZZ_CXX:-}
if [ -z "$cxx" ]; then
  cxx=$(command -v clang++-14 || command -v clang++ || true)
fi
if [ -z "$cxx" ]; then
  echo "fuzz: no clang++ found" >&2
  exit 1
fi

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

# Work on copies of the seeds: the fuzzer adds what it finds to its corpus.
rm -rf "$build/corpus"
mkdir -p "$build/corpus/chara" "$build/corpus/save" "$build/findings"
cp "$fixtures"/chara/*.txt "$build/corpus/chara/"
cp "$fixtures"/save/*.bin "$build/corpus/save/"

"$build/raimei_fuzz_chara" -max_total_time="$seconds" -max_len=8192 \
  -artifact_prefix="$build/findings/chara-" "$build/corpus/chara"
"$build/raimei_fuzz_save" -max_total_time="$seconds" -max_len=256 \
  -artifact_prefix="$build/findings/save-" "$build/corpus/save"
echo "fuzz: both targets ran ${seconds}s without a finding"
