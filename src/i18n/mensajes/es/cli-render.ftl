cli-render-proyecto-de-audio = Es un proyecto de solo audio: renderiza a .wav, .m4a o .flac, o pásalo antes a video con «tovel lienzo <proyecto> horizontal».
cli-render-pisa-medio = { $ruta } es un archivo que usa el proyecto: el render lo pisaría. Elige otro nombre o carpeta.
cli-calidad-invalida = calidad «{ $calidad }»: usa borrador, normal o alta
cli-formato-audio-invalido = formato de audio «{ $formato }»: usa wav, m4a o flac
cli-render-transicion-no-compila = La transición «{ $transicion }» de { $clips } no compila ({ $error }): el video lleva otra en su lugar.
cli-render-progreso = { $pct } % · { $velocidad }× tiempo real
cli-exportado = Exportado { $ruta } ({ $cuadros ->
    [one] { $cuadros } cuadro
   *[other] { $cuadros } cuadros
}, { $duracion } s de video en { $segundos } s, { $codificador })
cli-exportado-audio = Audio exportado en { $ruta } ({ $duracion } s de audio en { $segundos } s, { $codificador })
cli-estado-render-interrumpido = se interrumpió antes de terminar
cli-render-detenido = Render detenido: { $ruta } no se escribió.
