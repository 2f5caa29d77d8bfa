# The transcript panel.

transcripcion-boton = 📝 Transcripción
transcripcion-boton-ayuda = Lo que se dice, frase por frase: léelo, busca en ello y salta a cada momento
transcripcion-cc = CC
transcripcion-cc-ayuda = La frase que se dice ahora, sobre la vista previa. Solo se ve aquí: no va al video exportado
transcripcion-cc-casilla = Mostrarla en la vista previa (CC)
transcripcion-titulo = Transcripción
transcripcion-cerrar = Cerrar el panel
transcripcion-vacia = Todavía no hay nada transcrito. Transcribe la voz con «✂ Limpiar» (o con tovel voz transcribir) y el texto aparece aquí solo.
transcripcion-resumen = { $frases ->
    [one] 1 frase
   *[other] { $frases } frases
} · { $palabras ->
    [one] 1 palabra
   *[other] { $palabras } palabras
}
transcripcion-crear = Crear subtítulos
transcripcion-crear-ayuda = Pone cada frase como un clip de esta plantilla en una pista nueva; estos sí van al video exportado
transcripcion-exportar = Exportar .srt…
transcripcion-exportar-ayuda = Guarda las frases, con sus tiempos, en un archivo de subtítulos
transcripcion-buscar = Buscar en lo que se dice…
transcripcion-sin-resultados = Ninguna frase con eso.
transcripcion-op-crear = Subtítulos desde la transcripción
transcripcion-creados = { $n ->
    [one] 1 subtítulo en la pista { $pista }
   *[other] { $n } subtítulos en la pista { $pista }
}
transcripcion-exportado = Subtítulos guardados en { $ruta }
transcripcion-error-exportar = No se pudo guardar el .srt: { $error }
