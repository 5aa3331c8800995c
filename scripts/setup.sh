# setup.sh -- shared set-up of play.sh and test.sh (sourced, not run):
# the Debian packages, then configure and build into a build folder.
#
# The packages: installed with apt-get when run as root; otherwise the
# apt-get line is printed and the set-up stops if any is missing.

RAIMEI_PACKAGES=(
  # tools
  cmake g++ make pkg-config clang libclang-rt-14-dev
  # game libraries
  libsdl2-dev libpng-dev zlib1g-dev libjpeg-dev libfreetype-dev libfontconfig-dev fontconfig
  libogg-dev libvorbis-dev libmpg123-dev libzip-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  fonts-ipafont-gothic
  # tools, tests and benchmarks
  nlohmann-json3-dev libgtest-dev libbenchmark-dev
  # the real-window smoke test: an X server of its own, synthetic input, xwd and xprop
  xvfb xdotool x11-apps x11-utils
)

RAIMEI_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

raimei_missing_packages() {
  local missing=() p
  for p in "${RAIMEI_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

raimei_install_packages() {
  local missing
  missing="$(raimei_missing_packages)"
  if [ -z "$missing" ]; then
    return 0
  fi
  if [ "$(id -u)" -eq 0 ]; then
    echo "== installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    # shellcheck disable=SC2086
    apt-get install -y --no-install-recommends $missing
  else
    echo "These Debian packages are missing: $missing" >&2
    echo "Install them as root with:" >&2
    echo "  apt-get install -y $missing" >&2
    echo "then run this command again." >&2
    exit 1
  fi
}

# raimei_jobs <count>: the count when it is a whole number above 0, otherwise
# one for each core.
raimei_jobs() {
  if [[ "${1:-}" =~ ^[1-9][0-9]*$ ]]; then
    echo "$1"
  else
    nproc 2>/dev/null || echo 4
  fi
}

# raimei_build <build folder> [cmake options...]: configure (Release unless
# an option says otherwise) and build everything, which also writes the
# stand-in assets into <build folder>/image unless a real "image" folder or
# "image.dat" is already there. CMAKE_BUILD_PARALLEL_LEVEL sets how many
# compilers run at once (every core when it is unset).
raimei_build() {
  local build="$1"
  shift
  local jobs
  jobs="$(raimei_jobs "${CMAKE_BUILD_PARALLEL_LEVEL:-}")"
  cmake -S "$RAIMEI_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$build" -j "$jobs"
}
