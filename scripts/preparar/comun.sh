# Shared by the steps of the set-up.

deps=${TOVEL_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/tovel/deps}

decir() { echo "tovel: $*" >&2; }

como_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

instalar_paquetes() {
    local faltan=() paquete instalados
    instalados=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii //p')
    for paquete in "$@"; do
        grep -qxF "$paquete" <<<"$instalados" || faltan+=("$paquete")
    done
    [ ${#faltan[@]} -gt 0 ] || return 0
    decir "installing ${faltan[*]}"
    como_root apt-get update -qq || decir "some package lists could not be refreshed"
    como_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}

# The Debian mirror that this machine already uses.
espejo() {
    # shellcheck disable=SC2016
    apt-get indextargets --no-release-info --format '$(RELEASE) $(REPO_URI)' |
        awk '$1 ~ /^(bookworm|trixie|forky|stable|oldstable|testing|sid)$/ && !visto++ { print $2 }'
}

# apt_de SUITE ARGS...: apt-get against a newer suite, with a state of its own. The machine's
# sources and package lists are never touched.
apt_de() {
    local suite=$1 estado=$deps/apt/$1
    shift
    local opciones=(-qq -o "Dir::Etc::sourcelist=$estado/sources.list" -o Dir::Etc::sourceparts=-
        -o "Dir::State::lists=$estado/lists" -o "Dir::State::status=$estado/status"
        -o "Dir::Cache=$estado/cache" -o Acquire::Languages=none -o "APT::Sandbox::User=$(id -un)")
    if [[ " ${suites_al_dia:-} " != *" $suite "* ]]; then
        local origen
        origen="[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(espejo) $suite main"
        mkdir -p "$estado/lists/partial" "$estado/cache"
        touch "$estado/status"
        printf 'deb %s\ndeb-src %s\n' "$origen" "$origen" >"$estado/sources.list"
        apt-get "${opciones[@]}" update
        suites_al_dia+=" $suite"
    fi
    apt-get "${opciones[@]}" "$@"
}

# Enters an empty scratch folder; `terminar NAME` moves its `salida` into the cache in one step,
# so that an interrupted set-up never leaves something that looks finished.
empezar() {
    rm -rf "$deps/obra"
    mkdir -p "$deps/obra/salida"
    cd "$deps/obra"
}

terminar() {
    rm -rf "${deps:?}/$1"
    mv "$deps/obra/salida" "$deps/$1"
    cd "$deps"
    rm -rf "$deps/obra"
}

# Unpacks the upstream tarball of a Debian source package into ./fuente.
traer_fuente() {
    apt_de "$1" source --download-only "$2"
    mkdir fuente
    tar -xf "$2"_*.orig.tar.*z -C fuente --strip-components=1
}
