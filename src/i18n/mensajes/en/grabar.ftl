# Recording a take.

editor-grabar = ● Record
editor-grabar-ayuda = Record a take with the microphone ({ $atajo })
editor-grabando = ● Recording
editor-grabando-ayuda = A take is under way: stop or discard it in the panel

grabar-titulo = Record
grabar-ventana-titulo = tovel · Record
grabar-cerrar = Close the panel
grabar-modo-flotante = Floating
grabar-modo-flotante-ayuda = Over the Editor: drag it to where it is least in the way
grabar-modo-acoplado = Docked
grabar-modo-acoplado-ayuda = Fixed at the right of the Editor, without covering the preview
grabar-modo-aparte = Window
grabar-modo-aparte-ayuda = In its own window, always on top: minimise tovel and keep an eye on the take
grabar-aparte-atajos = { $grabar }: record or stop · { $pausa }: pause or resume · The X hands it back to the Editor without cutting the take

grabar-microfono = Microphone
grabar-predeterminado = Default ({ $nombre })
grabar-predeterminado-sistema = System default
grabar-microfono-preferido-lista = ★ { $nombre }
grabar-buscar-microfonos = Look for microphones again
grabar-dispositivo = { $dispositivo } · { $hz } Hz · { $canales } · unprocessed
grabar-mono = mono
grabar-estereo = stereo
grabar-canales = { $n ->
    [one] 1 channel
   *[other] { $n } channels
}
grabar-es-preferido = ★ Your preferred microphone
grabar-es-preferido-ayuda = This one records right away. With any other, tovel asks before recording.
grabar-marcar-preferido = ☆ Mark as preferred
grabar-marcar-preferido-ayuda = Always record with this one. If another is ever about to be used (the webcam, for example), tovel warns you first.
grabar-sin-preferido = You have no preferred microphone yet
grabar-no-es-preferido = Not your preferred one ({ $preferido })

grabar-confirmar-elegir-titulo = Which microphone do you record with?
grabar-confirmar-elegir = You are about to record with “{ $actual }”. If it is your usual microphone, mark it as preferred: then tovel warns you if another is ever about to be used.
grabar-confirmar-elegir-otro = Choose another
grabar-confirmar-marcar-y-grabar = It's my microphone: mark it and record
grabar-confirmar-otro-titulo = This is not your preferred microphone
grabar-confirmar-otro = You are about to record with “{ $actual }”, not with your preferred microphone (“{ $preferido }”). Record anyway?
grabar-confirmar-otro-desconectado = You are about to record with “{ $actual }”. Your preferred microphone (“{ $preferido }”) is not connected. Record anyway?
grabar-confirmar-usar-preferido = Use the preferred one
grabar-confirmar-grabar-con-este = Record with this one

grabar-lista = Ready to record
grabar-empieza-en = Starting in { $n }…
grabar-grabando-con = ● REC · { $microfono }
grabar-en-pausa-con = ⏸ Paused · { $microfono }
grabar-grabar = ● Record
grabar-grabar-ayuda = Records the microphone as it is, unprocessed
grabar-cancelar = Cancel
grabar-pausar = ⏸ Pause
grabar-reanudar = ● Resume
grabar-detener = ■ Stop
grabar-detener-ayuda = Saves the take and puts it on the audio track
grabar-descartar = Discard
grabar-confirmar-descarte = Discard the take? Its file is deleted.
grabar-seguir = Carry on
grabar-cuenta-atras = 3 s count-down
grabar-escuchar = Hear the project while I record
grabar-escuchar-ayuda = Use headphones: the microphone records whatever comes out of the speakers.

grabar-saturo = ● Clipped: lower the microphone's gain or move back a little
grabar-apagado = ⚠ The sound is dull (a webcam's microphone?)
grabar-apagado-detalle = The highs are missing: 1–4 kHz is at { $medios } dB and 4–8 kHz at { $agudos } dB from the lows (a normal voice, about −10 and −22). No processing mends that: check the microphone.
grabar-perdido = The disk could not keep up: { $segundos } s were lost
grabar-reintentar = Retry

editor-op-grabar-toma = Record take
editor-toma-guardada = Take saved: { $segundos } s. “🎙 Process voice” cleans it (noise, EQ, compression and volume)
editor-toma-apagada = Take saved ({ $segundos } s), but it sounds dull: the highs are missing (a webcam's microphone? “{ $microfono }”). No processing mends that.
editor-toma-sin-linea = The take is in { $ruta }, but could not be put on the timeline: { $error }
editor-toma-descartada = Take discarded
editor-toma-a-la-ia = the AI will edit it after the reference
editor-toma-se-sube = uploading to the piece in the background
editor-error-guardar-toma = Could not save the take: { $error }
editor-pedido-referencia = Edit the take (clip { $clip }) after the reference “{ $estilo }”: follow its structure and pace, and make assets of your own with its look.
