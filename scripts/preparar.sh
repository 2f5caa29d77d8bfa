#!/usr/bin/env bash
# Installs what tovel needs to build, test and run. Safe to run again: every step checks first.
#
# What Debian 12 lacks is kept in a cache that clones and work trees share: $TOVEL_DEPS, or
# tovel/deps under the user's cache folder.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=preparar/comun.sh
source "$raiz/scripts/preparar/comun.sh"

mkdir -p "$deps"
exec 9>"$deps/.bloqueo"
flock 9

paso="installing Debian packages"
trap 'echo "tovel: set-up failed while $paso" >&2' ERR
# shellcheck disable=SC2046
instalar_paquetes $(grep -v '^#' "$raiz/scripts/paquetes.txt") "$@"
command -v npm >/dev/null || instalar_paquetes nodejs npm

for parte in sdl imgui whisper fuentes ruido node; do
    paso="preparing $parte"
    # shellcheck source=/dev/null
    source "$raiz/scripts/preparar/$parte.sh"
done
