#!/usr/bin/env bash
# play.sh -- installs what the game needs, builds it and starts it.
#   ./scripts/play.sh            (as root, or after installing the packages it names)
# The game runs in the build folder, where its "image" folder is.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
BUILD="${RAIMEI_BUILD:-$RAIMEI_ROOT/build}"
raimei_install_packages
raimei_build "$BUILD"
cd "$BUILD"
exec ./raimei
