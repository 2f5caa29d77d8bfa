cli-render-proyecto-de-audio = This is an audio-only project: render to .wav, .m4a or .flac, or first turn it into a video with “tovel lienzo <project> horizontal”.
cli-render-pisa-medio = { $ruta } is a file that the project uses: the render would overwrite it. Choose another name or folder.
cli-calidad-invalida = quality “{ $calidad }”: use borrador, normal or alta
cli-formato-audio-invalido = audio format “{ $formato }”: use wav, m4a or flac
cli-render-transicion-no-compila = Transition “{ $transicion }” of { $clips } does not compile ({ $error }): the video has another in its place.
cli-render-progreso = { $pct } % · { $velocidad }× real time
cli-exportado = Exported { $ruta } ({ $cuadros ->
    [one] { $cuadros } frame
   *[other] { $cuadros } frames
}, { $duracion } s of video in { $segundos } s, { $codificador })
cli-exportado-audio = Audio exported to { $ruta } ({ $duracion } s of audio in { $segundos } s, { $codificador })
cli-estado-render-interrumpido = it was interrupted before it finished
cli-render-detenido = Render stopped: { $ruta } was not written.
