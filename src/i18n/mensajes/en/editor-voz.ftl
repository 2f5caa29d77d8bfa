# The editor's voice tools: processing, comparing and cleaning up.

editor-procesar-voz = 🎙 Process voice
editor-voz-ayuda = Denoises, equalises, compresses and levels the clip's voice into a new file; the original does not change
editor-voz-ayuda-sin-clip = Select an audio clip (a take) on the timeline
editor-voz-reemplazando = Wait for «Process voice» to finish: the clip is about to play another file, and this would read the old one
editor-preparando = Preparing…
editor-voz-paso = { $paso ->
        [Leer] Reading the audio…
        [ReducirRuido] Removing the noise…
        [Ecualizar] Equalising…
        [Dinamica] Compressing…
        [Normalizar] Levelling the volume…
        [Guardar] Saving…
       *[otro] { $paso }
    }
editor-op-procesar-voz = Process voice
editor-voz-procesada = Voice processed: from { $antes } to { $despues } LUFS
editor-error-voz = Could not process the voice: { $error }
editor-error-no-es-medio = The clip no longer uses the file that was processed

onda-ab-original = A/B · A: original
onda-ab-procesada = A/B · B: processed
onda-ab-original-corta = A/B · A
onda-ab-procesada-corta = A/B · B
onda-ab-ayuda = Switches the voice that is heard between the original take (A) and the processed one (B), at the same point and without moving the playhead
onda-espectrograma = Spectrogram
onda-espectrograma-ayuda = The mel spectrogram of the original and of the processed take, over the stretch that the timeline shows
onda-espectrograma-titulo = A/B spectrogram
onda-elige-clip = Select a clip whose voice has been processed
onda-clip-no-esta = The clip or its media are no longer in the project
onda-clip-fuera-de-vista = The clip is out of view: scroll the timeline to it
onda-espectro-cabecera = Stretch { $desde }–{ $hasta } · mel up to 8 kHz · 512-point FFT
onda-espectro-solo-5-min = only the first 5 min: zoom in
onda-calculando-espectro = Computing…
onda-espectro-error = Could not compute the spectrogram: { $error }
onda-a-original = A · Original
onda-b-procesada = B · Processed
onda-suena = { $titulo } (heard)

limpiar-boton = ✂ Clean up
limpiar-ayuda = Looks for silences, filler words and repeated takes in the clip and proposes what to cut
limpiar-ayuda-sin-clip = Select a clip with sound (a take) on the timeline
limpiar-preparando = Preparing…
limpiar-buscando-silencios = Looking for silences…
limpiar-buscando-muletillas = Looking for fillers and repeats…
limpiar-etapa = { $etapa ->
        [descarga] Downloading the model…
        [lectura] Reading the audio…
        [carga] Loading the model…
        [idioma] Finding the language…
        [repaso] Hearing the gaps again…
        [colocacion] Placing the words…
       *[transcripcion] Transcribing…
    }
limpiar-sin-transcripcion = Without a transcript, only silences were looked for
limpiar-transcripcion-ilegible = The transcript beside the take cannot be read, so only silences were looked for; it is left as it is ({ $error })
limpiar-ruido-cercano = The noise lies too near the voice to find all the pauses: process the voice first
limpiar-propuestas-listas = { $n ->
    [one] One clean-up proposal: review it in the window
   *[other] { $n } clean-up proposals: review them in the window
}
limpiar-nada-en-ese-clip = There is nothing to clean up in that clip
limpiar-error-analizar = Could not analyse the voice: { $error }
limpiar-titulo = Clean up voice
limpiar-tipo = { $tipo ->
        [muletilla] Filler
        [repeticion] Repeat
       *[silencio] Silence
    }
limpiar-segundos = { $s } s
limpiar-resumen = Clip { $clip } · { $propuestas ->
    [one] 1 proposal
   *[other] { $propuestas } proposals
} · { $aceptadas ->
    [one] 1 accepted
   *[other] { $aceptadas } accepted
}, { $total } in all
limpiar-aceptar-todas = Accept all
limpiar-rechazar-todas = Reject all
limpiar-nada-en-este-clip = There is nothing to clean up in this clip
limpiar-escuchar-ayuda = Hear the result: plays from 1.5 s before the cut and jumps past it, changing nothing.
limpiar-fuera-de-la-linea = off the timeline
limpiar-fuera-todas = None is on the timeline: { $motivo ->
        [borrado] the clip that was analysed is no longer on it.
        [otro-archivo] the clip now plays another file. Analyse it again.
       *[recortado] the clip no longer shows those stretches of its file.
    }
limpiar-quitar = Remove { $n } ({ $total })
limpiar-quitar-ayuda = Cuts what is accepted out of every track. Ctrl+Z brings it back
limpiar-hecho = Clean-up: { $n ->
    [one] 1 cut
   *[other] { $n } cuts
}, { $quitado } shorter. Ctrl+Z brings it back
limpiar-error = Could not clean up: { $error }
