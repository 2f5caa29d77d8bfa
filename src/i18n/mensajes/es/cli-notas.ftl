# A note of the queue as a line of text.

cli-cola-linea = línea { $cuando }
cli-cola-proyecto-cambio = el proyecto cambió desde la nota
cli-cola-solo-clip = solo este clip
cli-cola-n-adjuntos = { $n ->
    [one] { $n } adjunto
   *[other] { $n } adjuntos
}
cli-cola-n-enlaces = { $n ->
    [one] { $n } enlace
   *[other] { $n } enlaces
}
