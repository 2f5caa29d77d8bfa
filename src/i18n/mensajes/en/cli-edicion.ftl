# Commands that change a project: undo labels, results and refusals.

cli-historial-agregar-clip = add clip
cli-historial-agregar-medios = add media
cli-historial-agregar-pista = add track
cli-historial-agregar-texto = add text
cli-historial-agrupar = group
cli-historial-ajustes-render = Render settings
cli-historial-bucle = loop
cli-historial-campos = fields
cli-historial-desagrupar = ungroup
cli-historial-desenfoque = blur
cli-historial-dividir = split
cli-historial-eq = equalizer
cli-historial-estilo = choose style
cli-historial-fundido = fade
cli-historial-lienzo = turn into video
cli-historial-lienzo-audio = switch to audio only
cli-historial-limpiar-voz = clean voice
cli-historial-marcador = marker
cli-historial-mover = move
cli-historial-normalizar = normalize
cli-historial-paneo = pan
cli-historial-plantilla = template
cli-historial-procesar-voz = process voice
cli-historial-quitar = delete
cli-historial-quitar-estilo = remove style
cli-historial-quitar-marcador = remove marker
cli-historial-quitar-pista = Remove track
cli-historial-quitar-pistas-vacias = Remove empty tracks
cli-historial-quitar-tramo = cut range
cli-historial-recortar = trim
cli-historial-recorte = crop edges
cli-historial-reemplazar = replace
cli-historial-reunir = gather media
cli-historial-silenciar = mute
cli-historial-subtitulos = captions
cli-historial-transcribir = transcribe
cli-historial-transicion = transition
cli-historial-volumen = volume

cli-nada-que-deshacer = nothing to undo
cli-deshecho = Undone: { $que }
cli-deshacer-otro-archivo = nothing was undone: the copies in { $carpeta } were made for other contents of { $ruta } (the file was replaced, or changed outside tovel)
cli-carpeta-historial-invalida = { $carpeta }: not an undo history folder (it is a link or a file); nothing was saved or deleted
cli-invalido = the change would leave the project invalid: { $problemas }
cli-no-existe = { $ruta } does not exist
cli-no-hay-clip = there is no clip “{ $clip }”
cli-no-hay-medio = there is no medium “{ $medio }”
cli-tiempo-invalido = time “{ $tiempo }”: use seconds (83.5) or mm:ss (1:23.5)
cli-tiempo-negativo = time “{ $tiempo }” is negative
cli-numero-invalido = { $argumento }: “{ $valor }” is not a finite number
cli-campo-invalido = field “{ $campo }”: use key=value
cli-ya-existe = { $ruta } already exists
cli-proyecto-creado = Project created: { $ruta }
cli-importar-ya-existe = { $ruta } already exists: use another --salida or --reemplazar

cli-lienzo-audio-sin-fps = An audio-only project has no frames per second: drop --fps.
cli-lienzo-invalido = canvas “{ $lienzo }”: use horizontal, vertical, cuadrado, 4k, WIDTHxHEIGHT (e.g. 1280x720) or audio
cli-lienzo-video = It is now a { $ancho }×{ $alto } video at { $fps } fps.
cli-lienzo-audio = It is now audio only. The video clips stay on their tracks, but are neither shown nor exported.
cli-tipo-pista-invalido = track kind “{ $tipo }”: use video, superposicion or audio
cli-pista-creada = Track { $pista } created
cli-pista-quitada = Removed track { $pista }
cli-pistas-vacias-ninguna = There were no empty tracks to remove
cli-pistas-vacias-quitadas = { $n ->
        [one] Removed 1 empty track: { $lista }
       *[other] Removed { $n } empty tracks: { $lista }
    }
cli-ajustes-render = It renders to { $salida } (quality { $calidad }).
cli-ajustes-render-ninguno = No render settings: “Render” asks, and `tovel render` leaves an MP4 next to the project.
cli-ajustes-render-quitados = Render settings cleared: “Render” asks again.

cli-medios = Media: { $ids }
cli-sin-duracion = the file's length is unknown: give --duracion
cli-clip-en = Clip { $id } on { $pista }: { $inicio }–{ $fin }
cli-color-invalido = color “{ $color }”: use #rrggbb
cli-texto-en = Text { $id } on { $pista }
cli-reemplazado = { $clip } now uses { $medio }: { $inicio }–{ $fin }
cli-movido = { $clip } → { $pista } at { $en }
cli-con-su-grupo = (with its group: { $clips })
cli-agrupado = Group { $grupo }: { $clips }
cli-desagrupado = Ungrouped: { $clips }
cli-recortar-falta = give --inicio, --fin or both
cli-dividido = { $clip } split; the second part is { $nuevo }
cli-quitado = { $clip } deleted
cli-tramo-quitado = Range { $desde }–{ $hasta } cut; it lasts { $duracion }

cli-fundido = { $clip }: fades in for { $entrada } s, out for { $salida } s
cli-eq-falta = Missing --graves, --medios or --agudos
cli-eq = { $clip }: low { $graves }, mid { $medios }, high { $agudos }
cli-paneo = { $clip }: pan { $paneo }
cli-paneo-centro = center
cli-paneo-izquierda = { $pct } % left
cli-paneo-derecha = { $pct } % right
cli-silenciado = { $clip }: muted
cli-con-sonido = { $clip }: sounds again
cli-bucle = { $clip }: looping (every { $largo } s)
cli-bucle-no = { $clip }: not looping
cli-desenfoque = { $clip }: blur { $radio } px
cli-desenfoque-sin = { $clip }: sharp
cli-recorte-falta = Say which edge to crop (--izquierda, --derecha, --arriba or --abajo, in %) or use --quitar
cli-recorte = { $clip }: crop { $recorte }
cli-recorte-sin = { $clip }: no crop
cli-recorte-izquierda = left
cli-recorte-derecha = right
cli-recorte-arriba = top
cli-recorte-abajo = bottom
cli-marcador-creado = Marker { $id } at { $en }
cli-marcador-quitado = Marker { $id } removed

cli-reunir-nada = All the media are already in the project folder.
cli-reunir-progreso = Copying… { $pct } %
cli-reunir-error = { $n ->
    [one] Copied 1 and failed: { $error }
   *[other] Copied { $n } and failed: { $error }
}
cli-reunir-detenido = { $n ->
    [0] Stopped: no copy was finished and the project is unchanged.
    [one] Stopped: the project now uses the finished copy; run “tovel reunir” again for the rest.
   *[other] Stopped: the project now uses the { $n } finished copies; run “tovel reunir” again for the rest.
}
cli-reunido = { $n ->
    [one] 1 file in { $carpeta }/; the project now uses the copy:
   *[other] { $n } files in { $carpeta }/; the project now uses the copies:
}
cli-reunir-falta = the file is missing for { $medio }
cli-reunir-ajeno = { $medio } is not copied: it is not a media file of its kind
