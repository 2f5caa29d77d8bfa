editor-op-audio-clip = Change the clip's audio
editor-op-normalizar = Normalise the volume

inspector-titulo = Inspector
inspector-varios = { $n ->
    [one] Changes also reach one other clip.
   *[other] Changes also reach { $n } other clips.
}
inspector-sin-clip = Pick a clip on the timeline or in the picture to see and change its values.
inspector-no-se-ve = This clip is neither seen nor heard on its track.

inspector-posicion = Position
inspector-posicion-ayuda = Video pixels from the centre of the canvas: X to the right, Y downwards.
inspector-escala = Scale
inspector-rotacion = Rotation
inspector-opacidad = Opacity
inspector-recorte-lados = Crop ↔
inspector-recorte-arriba-abajo = Crop ↕
inspector-recorte-ayuda = How much is hidden at each edge. You can also Alt-drag an edge in the picture.
inspector-recorte-izquierda = Crop on the left
inspector-recorte-derecha = Crop on the right
inspector-recorte-arriba = Crop at the top
inspector-recorte-abajo = Crop at the bottom
inspector-quitar-recorte = Remove crop
inspector-desenfoque = Blur
inspector-desenfoque-ayuda = The blur's radius, in video pixels.
inspector-ajuste = Fit
inspector-ajuste-ayuda = The size at 100 %: whole inside the canvas, covering all of it, or pixel for pixel.
inspector-ajuste-encajar = Fit inside
inspector-ajuste-llenar = Fill
inspector-ajuste-original = Original size
inspector-centrar = Centre
inspector-centrar-ayuda = Moves the clip to the centre of the canvas.
inspector-restablecer = Reset
inspector-restablecer-ayuda = Puts position, scale, rotation, opacity, crop, blur and fit back as they were at first.
inspector-bucle = Loop
inspector-bucle-ayuda = The video starts again when it ends, so the clip can be as long as you like.
inspector-ayuda-lienzo = In the picture, drag to move (Shift: on one axis), a corner to scale and with Alt to crop. The arrow keys move 1 px; with Shift, 10.

inspector-audio = Audio
inspector-volumen = Volume
inspector-volumen-ayuda = This clip's gain; 0 dB leaves it as it is in the file.
inspector-doble-clic-cero = Double-click: back to 0 dB
inspector-doble-clic-centro = Double-click: back to the centre
inspector-fundido-entrada = Fade in
inspector-fundido-salida = Fade out
inspector-ecualizador = Equaliser
inspector-ecualizador-ayuda = Raises or lowers this clip's bass, mids and treble by up to 12 dB.
inspector-graves = Bass
inspector-medios = Mids
inspector-agudos = Treble
inspector-restablecer-eq = Flatten
inspector-paneo = Pan
inspector-paneo-ayuda = Which side it sounds on. Type L 50, C or R 50.
# A typed pan is read by the first letter of each of these three, so they must differ.
inspector-paneo-centro = C
inspector-paneo-izquierda = L { $pct }
inspector-paneo-derecha = R { $pct }
inspector-silenciar = Mute the clip
inspector-silenciar-ayuda = The clip stays in its place, but is not heard.
inspector-normalizar = Normalise to { $lufs } LUFS
inspector-normalizar-ayuda = Measures the clip's loudness and sets its volume to the level that platforms expect.
inspector-midiendo = Measuring…
inspector-normalizado = It measured { $medido } LUFS: volume { $volumen }
inspector-normalizar-silencio = The clip is silent: there is nothing to normalise.
inspector-normalizar-error = The clip could not be measured: { $error }
inspector-procesar-voz-ayuda = Removes noise and evens out the voice in a new file; the original take stays as it is.
inspector-ayuda-audio = Changes are heard at once and never touch the file.

cambiar-audio-boton = Replace audio…
cambiar-audio-boton-ayuda = Try other sounds in this clip's place. { $atajos } switches to the previous or the next one.
cambiar-audio-titulo = Replace audio
cambiar-audio-clip = Clip: { $clip }
cambiar-audio-ayuda = Click or ↑ ↓: hear it in place. Enter: use it. Esc: keep the earlier one. Without this window: { $atajos }.
cambiar-audio-buscar = Search by name or folder
cambiar-audio-nada = No sound matches the search.
cambiar-audio-grupo-candidatas = ★ CANDIDATES (MUSIC)
cambiar-audio-grupo-proyecto = IN THE PROJECT
cambiar-audio-grupo-library = LIBRARY
cambiar-audio-actual = current
cambiar-audio-usar = Use this one
cambiar-audio-cancelar = Cancel
cambiar-audio-puesto = The clip now uses “{ $nombre }”.
cambiar-audio-vecino = { $nombre } ({ $n } of { $total })
cambiar-audio-sin-candidatas = There is no other sound to switch to: use “Replace audio…”.
