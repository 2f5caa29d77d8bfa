# A note of the queue as a line of text.

cli-cola-linea = timeline { $cuando }
cli-cola-proyecto-cambio = the project has changed since the note
cli-cola-solo-clip = this clip only
cli-cola-n-adjuntos = { $n ->
    [one] { $n } attachment
   *[other] { $n } attachments
}
cli-cola-n-enlaces = { $n ->
    [one] { $n } link
   *[other] { $n } links
}
