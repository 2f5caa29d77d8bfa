## The open project

editor-recargado = Reloaded: the file changed from outside
editor-ya-no-es-proyecto = The file is no longer a tovel project
editor-no-es-proyecto = { $ruta } is not a tovel project: .tovel files, folders and recordings can be opened.
editor-error-recargar = Could not reload: { $error }
editor-proyecto-con-problemas = The project cannot be exported while it has this: { $problemas }
editor-proyecto-fuera-de-rango = The project holds values outside what an edit takes, drawn all the same: { $valores }
editor-error-guardar = Could not save: { $error }
editor-recargado-sin-guardar = Reloaded: the file changed from outside. Your unsaved changes are in { $ruta }
editor-error-apartar-sin-guardar = The file changed from outside and your changes are still unsaved: { $error }
editor-guardado-aparte = The file on disk could not be read, so it is left as it is: your changes were saved in { $ruta }
editor-sin-guardar-al-salir = Your changes could not be saved into the project on leaving it: they are kept in { $ruta }
editor-deshecho = Undone: { $que }
editor-rehecho = Redone: { $que }
editor-sin-proyecto-importar = Open or create a project before importing
editor-op-importar-medio = Import media
editor-op-anadir-clip = Add clip
editor-importados = { $n ->
    [one] 1 file imported
   *[other] { $n } files imported
}
editor-importada-apagada = { $ruta } sounds dull: it lacks treble (a webcam microphone?)
editor-cancelar = Cancel

## The page's regions

editor-plegar-izquierda = Fold the left panel (Media, Library, Effects…): more room for the preview
editor-desplegar-izquierda = Show the left panel (Media, Library, Effects…)
editor-plegar-derecha = Fold the right panels (Inspector, Transcript, AI): more room for the preview
editor-desplegar-derecha = Show the right panels (Inspector, Transcript, AI)
editor-medios = Media
editor-pestana-medios-ayuda = The project's media
editor-pestana-library = Library
editor-pestana-library-ayuda = The Library's files: they are used without being copied
editor-pestana-efectos = Effects
editor-pestana-efectos-ayuda = Transitions and templates to drag onto the timeline
editor-pestana-titulos = Titles
editor-pestana-titulos-ayuda = Animated titles, lower thirds and captions
editor-pestana-estilos = Styles
editor-pestana-estilos-ayuda = The visual styles that the project can follow
editor-pantalla-completa = Full screen
editor-pantalla-completa-ayuda = Only the video, on the whole screen (F11). Esc to leave. Ctrl + wheel zooms the picture.

## Playback

editor-grabando-sin-sonido = The project stays silent while you record, so that the microphone does not pick it up
editor-audio-reiniciado = The sound had stalled: it was opened again and goes on from where it was.
editor-audio-salida = Sound now plays through { $nombre }.
editor-audio-sin-salida = There is no sound output: connect headphones or speakers and it will play by itself.
editor-al-principio = Go to the start
editor-reproducir-ayuda = Play or pause ({ $atajo })
editor-shuttle-adelante = ▶▶ { $velocidad }×
editor-shuttle-atras = ◀◀ { $velocidad }×
editor-shuttle-lento-adelante = ▶ ½×
editor-shuttle-lento-atras = ◀ ½×
editor-shuttle-ayuda = { $atras } goes backwards, { $parar } stops and { $adelante } goes forwards; each press speeds up. There is sound up to { $maxima }×.
editor-shuttle-silencio = Above { $maxima }× there is no sound.
onda-medidor = Peak { $pico } · RMS { $rms }
onda-medidor-ayuda = Playback level, from −60 to 0 dBFS: the bar is the peak, the line the RMS and the mark the peak of a moment ago
onda-satura = ● Clipping
onda-satura-ayuda = The output reached 0 dBFS: turn down the clip or the track

## The page's top bar

editor-abrir = Open…
editor-nuevo = + New…
editor-dialogo-abrir = Open project
editor-filtro-proyecto = tovel project
editor-deshacer = ↶ Undo
editor-deshacer-ayuda = Undo: { $que } ({ $atajo })
editor-rehacer = ↷ Redo
editor-rehacer-ayuda = Redo: { $que } ({ $atajo })
editor-inspector = Inspector
editor-inspector-ayuda = Show or hide the settings of the selected clip
notas-modo-ia = ✦ AI mode
notas-modo-ia-ayuda-activo = AI mode is on: leave notes for your agent and receive its files. Click to turn it off.
notas-modo-ia-ayuda-inactivo = Click to show the notes for the agent and the inbox
