# The transcript panel.

transcripcion-boton = 📝 Transcript
transcripcion-boton-ayuda = What is said, phrase by phrase: read it, search it and jump to any moment
transcripcion-cc = CC
transcripcion-cc-ayuda = The phrase being said, over the preview. It only shows here, not in the exported video
transcripcion-cc-casilla = Show it on the preview (CC)
transcripcion-titulo = Transcript
transcripcion-cerrar = Close the panel
transcripcion-vacia = Nothing has been transcribed yet. Transcribe the voice with “✂ Clean up” (or with tovel voz transcribir) and the text shows up here by itself.
transcripcion-resumen = { $frases ->
    [one] 1 phrase
   *[other] { $frases } phrases
} · { $palabras ->
    [one] 1 word
   *[other] { $palabras } words
}
transcripcion-crear = Create subtitles
transcripcion-crear-ayuda = Puts each phrase on a new track as a clip of this template; these do show in the exported video
transcripcion-exportar = Export .srt…
transcripcion-exportar-ayuda = Saves the phrases, with their times, as a subtitle file
transcripcion-buscar = Search what is said…
transcripcion-sin-resultados = No phrase has that.
transcripcion-op-crear = Subtitles from the transcript
transcripcion-creados = { $n ->
    [one] 1 subtitle on track { $pista }
   *[other] { $n } subtitles on track { $pista }
}
transcripcion-exportado = Subtitles saved to { $ruta }
transcripcion-error-exportar = Could not save the .srt: { $error }
