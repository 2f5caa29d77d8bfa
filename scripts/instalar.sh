#!/usr/bin/env bash
# Installs the built programs under a prefix, or takes them away again. Projects and the data folder
# are left alone.
#
#     instalar.sh poner PREFIX BUILT_PROGRAMS
#     instalar.sh quitar PREFIX
set -euo pipefail

fuentes=$(cd "$(dirname "$0")/.." && pwd)
prefijo=$(realpath -m "${2:?usage: instalar.sh poner|quitar PREFIX [BUILT_PROGRAMS]}")
carpeta=$prefijo/lib/tovel
icono=$prefijo/share/icons/hicolor/scalable/apps/tovel.svg
entrada=$prefijo/share/applications/tovel.desktop
ordenes=(tovel tovel-mcp tovel-app)

# Where the system has no whisper.cpp, the worker is linked against libraries in the set-up's cache,
# down to the loader. They come along, so that the installation outlives the cache.
poner_whisper() {
    local programa=$1/tovel-whisper destino=$2 cargador
    cargador=$(LC_ALL=C readelf -l "$programa" | sed -n 's/.*program interpreter: \(.*\)]/\1/p')
    if [[ ! -d $(dirname "$cargador")/ggml/backends0 ]]; then
        install "$programa" "$destino"
        return
    fi
    install -D "$programa" "$destino/whisper/tovel-whisper"
    cp -a "$(dirname "$cargador")"/{*.so*,ggml} "$destino/whisper"
    cat > "$destino/tovel-whisper" <<FIN
#!/bin/sh
aqui=\$(dirname "\$(readlink -f "\$0")")/whisper
# The recogniser's threads sleep while they wait, unless whoever started it chose otherwise.
export OMP_WAIT_POLICY=\${OMP_WAIT_POLICY:-passive}
TOVEL_MOTORES_GGML=\$aqui/ggml/backends0 exec "\$aqui/$(basename "$cargador")" \\
    --inhibit-rpath '' --library-path "\$aqui" "\$aqui/tovel-whisper" "\$@"
FIN
    chmod 755 "$destino/tovel-whisper"
}

# A desktop entry's command is quoted, and then escaped again as a string.
poner_entrada() {
    local programa
    programa=$(sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g' <<< "$carpeta/tovel-app")
    install -D -m 644 "$fuentes/distribucion/tovel.desktop" "$entrada"
    printf 'Exec="%s" %%u\n' "$programa" >> "$entrada"
}

avisar_al_escritorio() {
    update-desktop-database "$(dirname "$entrada")" 2> /dev/null || true
}

poner() {
    local construidos=$1 nueva=$carpeta.nuevo gancho=instalar orden
    [[ ! -d $carpeta ]] || gancho=actualizar
    # It is put together aside, so that a failure leaves the earlier installation working.
    rm -rf "$nueva"
    mkdir -p "$nueva" "$prefijo/bin"
    for orden in "${ordenes[@]}"; do install "$construidos/$orden" "$nueva"; done
    poner_whisper "$construidos" "$nueva"
    cp -r "$fuentes"/distribucion/{AGENTS.md,skill} "$nueva"
    rm -rf "$carpeta"
    mv "$nueva" "$carpeta"

    for orden in "${ordenes[@]}"; do ln -sfn "$carpeta/$orden" "$prefijo/bin/$orden"; done
    install -D -m 644 "$fuentes/src/app/recursos/tovel.svg" "$icono"
    poner_entrada
    avisar_al_escritorio
    "$carpeta/tovel-app" --gancho $gancho
    echo "tovel is installed in $prefijo"
}

quitar() {
    local orden
    [[ ! -x $carpeta/tovel-app ]] || "$carpeta/tovel-app" --gancho desinstalar || true
    for orden in "${ordenes[@]}"; do
        [[ $(readlink "$prefijo/bin/$orden") != "$carpeta/$orden" ]] || rm "$prefijo/bin/$orden"
    done
    rm -rf "$carpeta" "$icono" "$entrada"
    avisar_al_escritorio
    echo "tovel is no longer in $prefijo"
}

case $1 in
    poner) poner "${3:?the folder of the built programs is missing}" ;;
    quitar) quitar ;;
    *) echo "instalar.sh: unknown action: $1" >&2; exit 2 ;;
esac
