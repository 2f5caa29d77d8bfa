## The corner box

linea-ajustar = Fit
linea-ajustar-ayuda = Fit the whole project ({ $atajo })
linea-cuchilla = Razor
linea-cuchilla-ayuda = With the razor, a click on a clip cuts it there; with Alt, only that clip and not its group. { $tecla } turns it on and off; Esc also turns it off.
linea-dividir = Split
linea-dividir-ayuda = Cuts the selected clips at the playhead or, with none, all those it crosses ({ $tecla }). Clicking a clip also moves the playhead there.

## Tracks

linea-sin-pistas = This project has no tracks
linea-pista-video = Video
linea-pista-superposicion = Overlay
linea-pista-audio = Audio
linea-pista-nueva = { $tipo } track
linea-pista-nueva-ayuda = Add an empty track
linea-pista-quitar = Remove this track
linea-pista-quitar-no = Only a track that is empty, unlocked and not the only one of its kind can be removed
linea-pistas-vacias-quitar = { $n ->
    [one] Remove the empty track
   *[other] Remove the { $n } empty tracks
}
linea-pistas-vacias-ayuda = The tracks without clips. Locked ones stay, and one of each kind.
linea-bloquear-la-pista = Lock the track
linea-desbloquear-la-pista = Unlock the track
linea-ocultar-la-pista = Hide the track
linea-mostrar-la-pista = Show the track
linea-silenciar-la-pista = Mute the track
linea-activar-el-sonido = Unmute the track

## Clips and transitions

linea-clip-tramo = { $inicio } → { $fin } ({ $duracion } s)
linea-clip-volumen = Volume: { $db } dB
linea-clip-fundidos = Fades: { $entrada } s in, { $salida } s out
linea-clip-silenciado = Muted
linea-clip-eq-paneo = With equaliser or pan (Inspector)
linea-clip-tiradores-fundido = Drag the small squares at the top for the fades
linea-clip-transicion = Transition: { $tipo } ({ $duracion } s)
linea-clip-grupo = In group { $grupo } ({ $n ->
    [one] 1 clip
   *[other] { $n } clips
}) · Alt+click picks only this one
linea-transicion-duracion = { $duracion } s
linea-transicion-ayuda = Click: pick · right edge: length · Del: remove · right click: change
linea-agrupado = Group { $grupo }: { $n ->
    [one] 1 clip
   *[other] { $n } clips together
}
linea-reemplazar = Replace
onda-calculando = Computing the waveform…

## The clip menu

linea-menu-editar-con-ia = ✨ Edit with AI…
linea-menu-editar-con-ia-ayuda = Write what to change in this piece: the note carries the clip, its span and its file
linea-menu-dividir-aqui = Split here
linea-menu-dividir-aqui-ayuda = Cuts the clip, with its group, where you clicked
linea-menu-agrupar = Group
linea-menu-desagrupar = Ungroup
linea-menu-transicion = Transition
linea-menu-sin-transicion = No transition
linea-menu-cambiar-transicion = Change
linea-menu-quitar-transicion = Remove transition
linea-menu-cambiar-audio = Change audio…
linea-menu-cambiar-audio-ayuda = Try other audio files in this clip's place
linea-menu-quitar = Delete

## Markers

linea-marcador-anadido = Marker { $id } added (M again to edit it)
linea-sin-mas-marcadores = No more markers that way
linea-marcador-editar = Edit marker…
linea-marcador-anadir-aqui = Add marker here
linea-capitulos-copiar = Copy chapters for YouTube
linea-marcador-titulo = Marker
linea-marcador-nombre = Name (a named marker is a YouTube chapter)
linea-marcador-nota = Note
linea-marcador-duracion = Range:
linea-marcador-ayuda = 0 s is a point; more marks a range from here.
linea-marcador-guardar = Save
linea-marcador-quitar = Remove
linea-marcador-cerrar = Close
linea-marcador-sin-nombre = Unnamed
linea-marcador-pista = Double-click: edit · right-click: more

## Undo steps

linea-rehecho = Redone: { $que }
linea-deshecho = Undone: { $que }
linea-nada-que-rehacer = Nothing to redo
linea-nada-que-deshacer = Nothing to undo
linea-op-mover-clip = Move clip
linea-op-mover-clips = Move clips
linea-op-recortar-clip = Trim clip
linea-op-anadir-clip = Add clip
linea-op-reemplazar-clip = Replace clip
linea-op-duracion-transicion = Transition length
linea-op-fundido = Change the fade
linea-op-quitar = Delete
linea-op-quitar-cerrar = Delete and close the gap
linea-op-dividir = Split at playhead
linea-op-agrupar = Group clips
linea-op-desagrupar = Ungroup clips
linea-op-marcador = Marker
linea-op-quitar-marcador = Remove marker
linea-op-transicion = Transition
linea-op-quitar-transicion = Remove transition
linea-op-agregar-pista = Add track
linea-op-quitar-pista = Remove track
linea-op-quitar-pistas-vacias = Remove empty tracks
linea-op-bloquear-pista = Lock track
linea-op-desbloquear-pista = Unlock track
linea-op-ocultar-pista = Hide track
linea-op-mostrar-pista = Show track
linea-op-silenciar-pista = Mute track
linea-op-activar-sonido = Unmute track
editor-op-reemplazar-clip = Replace clip
catalogo-op-insertar = Insert template
catalogo-op-transicion = Transition

## Refusals

linea-error-no-hay-clip = there's no clip “{ $clip }”
linea-error-no-hay-pista = there's no track “{ $pista }”
linea-error-no-hay-medio = there's no media item “{ $medio }”
linea-error-pista-bloqueada = track “{ $pista }” is locked
linea-error-sin-pista-para-medio = there's no track to put “{ $medio }” on
linea-error-sin-pista-audio = there's no audio track
linea-error-sin-pista-video = there's no video track
linea-error-sin-seleccion = no clips are selected
linea-error-nada-bajo-cursor = there's no clip under the playhead
linea-error-agrupar-pocos = select at least two clips to group them
linea-error-sin-grupo = none of the selected clips is in a group
linea-error-sin-transicion = “{ $clip }” has no transition

## Templates and transitions dropped on the timeline

catalogo-insertada = { $plantilla } on { $pista }. Edit its fields at the top of { $pestana }
catalogo-insertada-pista-nueva = { $plantilla } on { $pista } (new track). Edit its fields at the top of { $pestana }
catalogo-transicion-aplicada = { $tipo } of { $segundos } s at the start of { $clip }
catalogo-soltar-entre = { $transicion } between “{ $antes }” and “{ $despues }”
catalogo-soltar-inicio = { $transicion } at the start of “{ $clip }”
catalogo-sueltala = Drop it on a cut or on a clip
catalogo-soltar-error = Drop the transition on a cut, or on a video or overlay clip
catalogo-ira-pista-nueva = { $plantilla }: it will go on a new overlay track
