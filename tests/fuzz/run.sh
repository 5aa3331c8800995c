#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them, as many at once as the
# build has compilers (CMAKE_BUILD_PARALLEL_LEVEL, else one per core), each
# for the given time, seeded with the test fixtures and the build's stand-in
# files.
#   tests/fuzz/run.sh [<build folder> [<seconds per target>]]
# Without arguments:
#   RAIMEI_FUZZ_BUILD    build folder (default /tmp/raimei-fuzz)
#   RAIMEI_FUZZ_SECONDS  time per target (default 20)
#   RAIMEI_FUZZ_IMAGES   the stand-in "image" folder (default <repository>/build/image);
#                        without it the pictures and sounds are seeded from the
#                        fixtures only and the start-up runs without assets
#   RAIMEI_FUZZ_TARGETS  the targets to run (default: all of them)
# Exits non-zero when the build fails or a target finds a crash, a leak or an
# input that takes longer than 30 s; the findings are left in
# <build folder>/findings, each target's log in <build folder>/logs. Leaks
# of the libraries listed in tests/leak_suppressions.txt are not reported.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
fixtures="$here/../fixtures"
build=${1:-${RAIMEI_FUZZ_BUILD:-/tmp/raimei-fuzz}}
# Absolute: the targets change their working folder at their first input.
mkdir -p "$build"
build=$(cd "$build" && pwd)
seconds=${2:-${RAIMEI_FUZZ_SECONDS:-20}}
images=${RAIMEI_FUZZ_IMAGES:-$root/build/image}
all_targets="chara save image sound archive movie startup"
targets=${RAIMEI_FUZZ_TARGETS:-$all_targets}
case "$seconds" in
  ''|*[!0-9]*) echo "fuzz: the seconds per target must be a whole number" >&2; exit 2 ;;
esac
for t in $targets; do
  case " $all_targets " in
    *" $t "*) ;;
    *) echo "fuzz: no target named $t" >&2; exit 2 ;;
  esac
done

jobs=$(nproc 2>/dev/null || echo 4)
cxx=${RAIMEI_FUZZ_CXX:-}
if [ -z "$cxx" ]; then
  cxx=$(command -v clang++-14 || command -v clang++ || true)
fi
if [ -z "$cxx" ]; then
  echo "fuzz: no clang++ found" >&2
  exit 1
fi

export LSAN_OPTIONS="suppressions=$root/tests/leak_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
case "${CMAKE_BUILD_PARALLEL_LEVEL:-}" in
  ''|*[!0-9]*|0*) ;;
  *) jobs=$CMAKE_BUILD_PARALLEL_LEVEL ;;
esac
cmake --build "$build" -j "$jobs"

# Work on copies of the seeds: the fuzzer adds what it finds to its corpus.
rm -rf "$build/corpus" "$build/findings" "$build/logs"
for t in $all_targets; do mkdir -p "$build/corpus/$t"; done
mkdir -p "$build/findings" "$build/logs"
cp "$fixtures"/chara/*.txt "$build/corpus/chara/"
cp "$fixtures"/save/*.bin "$build/corpus/save/"
cp "$fixtures"/platform/*.jpg "$build/corpus/image/"
cp "$fixtures"/platform/*.ogg "$fixtures"/platform/*.mp3 "$build/corpus/sound/"
cp "$fixtures"/platform/*.dat "$build/corpus/archive/"
cp "$fixtures"/platform/*.avi "$fixtures"/platform/*.ogv "$build/corpus/movie/"
have_images=0
if [ -d "$images" ]; then
  have_images=1
  images=$(cd "$images" && pwd)
  # A few of each kind: the smallest files, which the fuzzer mutates fastest.
  for f in $(ls -S "$images"/*.png | tail -n 6) $(ls -S "$images"/*.png | head -n 1); do
    cp "$f" "$build/corpus/image/"
  done
  for f in $(ls -S "$images"/*.wav | tail -n 3) $(ls -S "$images"/*.ogg | tail -n 2); do
    cp "$f" "$build/corpus/sound/"
  done
fi
# Start-up seeds: a save file, a character file, a NUL, then clicks (wait, x, y)
# over the middle of the window and down the menus.
clicks='\037\200\100\037\200\100\037\200\100\020\200\060\020\200\070\020\200\100\037\200\100\037\040\040\037\200\100\037\300\140\037\200\100'
i=0
for s in "$fixtures"/save/*.bin; do
  for c in "$fixtures"/chara/lf.txt "$fixtures"/chara/ability_9.txt; do
    i=$((i + 1))
    { head -c 84 "$s"; cat "$c"; printf '\000'; printf "$clicks"; } > "$build/corpus/startup/seed$i"
  done
done
# The fresh save with the largest text wait (field 3), which once held the
# first talk in its wait passes for minutes.
{ head -c 12 "$fixtures/save/fresh.bin"; printf '\377\377\377\177'; tail -c +17 "$fixtures/save/fresh.bin";
  cat "$fixtures/chara/lf.txt"; printf '\000'; printf "$clicks"; } > "$build/corpus/startup/long_text_wait"

run() {
  name=$1
  shift
  if "$build/raimei_fuzz_$name" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
       -artifact_prefix="$build/findings/$name-" "$@" "$build/corpus/$name" \
       >"$build/logs/$name.log" 2>&1; then
    echo "fuzz: $name: $(grep -o 'cov: [0-9]*' "$build/logs/$name.log" | tail -n 1), \
$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$name.log" | grep -o '[0-9]*$') runs, no finding"
  else
    echo "fuzz: $name FOUND A FAULT; the end of its log:" >&2
    tail -n 40 "$build/logs/$name.log" >&2
    return 1
  fi
}

# One target with its own limits.
start() {
  case "$1" in
    chara) run chara -max_len=8192 ;;
    save) run save -max_len=256 ;;
    image) run image -max_len=65536 -rss_limit_mb=4096 ;;
    sound) run sound -max_len=65536 -rss_limit_mb=4096 ;;
    archive) run archive -max_len=16384 ;;
    movie) run movie -max_len=16384 -rss_limit_mb=4096 ;;
    startup)
      if [ "$have_images" = 1 ]; then
        RAIMEI_FUZZ_IMAGES="$images" run startup -max_len=8192 -rss_limit_mb=4096
      else
        RAIMEI_FUZZ_IMAGES= run startup -max_len=8192 -rss_limit_mb=4096
      fi
      ;;
  esac
}

# At most $jobs targets at a time, the next one started as one ends: the
# targets are CPU-bound, one core each.
failed=0
running=0
for t in $targets; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  start "$t" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" != 0 ]; then
  echo "fuzz: a target found a fault (inputs in $build/findings)" >&2
  exit 1
fi
echo "fuzz: every target ran ${seconds}s without a finding"
