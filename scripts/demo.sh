#!/usr/bin/env bash
# Makes a short, noisy spoken take and edits it with tovel into build/demo/demo.mp4. It keeps its
# own data folder, so it touches nothing of yours. An argument names another build folder.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$raiz/build}" && pwd)
demo=$build/demo
export TOVEL_DIR=$demo/datos

paso() { printf '\n== %s\n' "$*"; }
# The words as a shell reads them back: each as it is when it is plain, else in single quotes.
linea() {
    local palabra separador=
    for palabra; do
        if [[ $palabra =~ ^[A-Za-z0-9_./:=+@%,-]+$ ]]; then
            printf '%s%s' "$separador" "$palabra"
        else
            printf "%s'%s'" "$separador" "${palabra//\'/\'\\\'\'}"
        fi
        separador=' '
    done
    printf '\n'
}
tovel() {
    printf '$ ' >&2
    linea tovel "$@" >&2
    "$build/bin/tovel" "$@"
}
trap '[ $? -eq 0 ] || echo "The demo failed at the step above." >&2' EXIT

rm -rf "$demo"
mkdir -p "$demo"
cd "$demo"

paso "Recording a take: a synthetic voice with long pauses, in a noisy room"
espeak-ng -v es -s 150 -m -w habla.wav '<speak>
    Hola. <break time="1500ms"/>
    Esta toma tiene ruido de fondo y pausas muy largas. <break time="2s"/>
    Vamos a limpiar la voz, cortar los silencios y ponerle un título. <break time="1500ms"/>
    Y ya está.</speak>'
ffmpeg -nostdin -v error -i habla.wav -filter_complex '
    anoisesrc=color=pink:amplitude=0.02:seed=1 [ruido];
    [0] aresample=48000, volume=0.5 [voz];
    [voz][ruido] amix=duration=first:normalize=0, asplit [sonido][copia];
    [copia] showwaves=size=1280x360:rate=30:mode=cline:scale=sqrt:draw=full:colors=0x5aa9ff [onda];
    color=0x14213d:size=1280x720:rate=30 [fondo];
    [fondo][onda] overlay=y=300:shortest=1, format=yuv420p [imagen]' \
    -map '[imagen]' -map '[sonido]' -preset veryfast toma.mp4
tovel nuevo demo.tovel --ancho 1280 --alto 720
tovel clip demo.tovel toma.mp4

paso "Cleaning the voice"
rm -f habla.wav
# A build without the noise model refuses to reduce noise, rather than pretend; the voice is then
# cleaned without it. What the first try says is shown as it comes, and kept to tell why it failed.
if ! tovel voz procesar --proyecto demo.tovel --clip c1 2> >(tee voz.errores >&2); then
    wait $!
    grep -q "no se pudo cargar DeepFilterNet3" voz.errores
    echo "This build has no noise model, so the demo goes on with --sin-ruido."
    tovel voz procesar --proyecto demo.tovel --clip c1 --sin-ruido
fi
rm -f voz.errores

paso "Cutting the silences"
tovel voz limpiar --proyecto demo.tovel --sin-muletillas --sin-repeticiones --aplicar

paso "Adding a title"
tovel texto demo.tovel "Hola, tovel" --en 0 --duracion 4 --tamano 96 --y=-0.25

paso "Rendering"
tovel render demo.tovel

paso "Done: compare $demo/toma.mp4 with $demo/demo.mp4"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Opening the project in the editor; close its window to end the demo."
    "$build/bin/tovel-app" "$demo/demo.tovel"
else
    echo "There is no display. With one, open the project with:"
    printf '    '
    linea "$build/bin/tovel-app" "$demo/demo.tovel"
fi
