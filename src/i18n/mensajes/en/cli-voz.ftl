## Choosing the audio

cli-voz-entrada-o-proyecto = Give a file, or --proyecto and --clip, but not both
cli-voz-falta-entrada = The audio is missing: give a file, or --proyecto and --clip
cli-voz-clip-sin-archivo = Clip “{ $clip }” does not come from an audio or video file
cli-voz-clip-cambio = { $clip } was given another file while its voice was being processed, so it stays as it is; the processed voice is in { $ruta }
cli-voz-clip-desaparecio = The clip vanished from the project while its voice was being processed

## voz procesar, voz presets

cli-voz-procesada =
    Voice processed into { $ruta } ({ $canales }, { $duracion }){ $preset }
    Loudness (LUFS): { $antes } → { $despues } · peak (dBFS): { $pico }{ $ruido }
cli-voz-mono = mono
cli-voz-estereo = stereo
cli-voz-silencio = silence
cli-voz-preset-usado = preset { $nombre }
cli-voz-sin-reduccion = no noise reduction
cli-voz-va-en = The voice is in { $id } (track { $pista }); { $clip } keeps the picture and goes quiet
cli-voz-usa-ahora = { $clip } now uses { $nuevo } (it used { $antes })
cli-voz-preset = bass { $graves } dB · treble { $agudos } dB · gate { $puerta } dB · compressor { $compresor } dB, { $ratio }:1 · { $lufs } LUFS

## voz silencios

cli-voz-lectura = Reading the audio
cli-voz-silencios = { $audio }: { $n ->
        [one] 1 silence
       *[other] { $n } silences
    }, { $total } in all (background noise at { $ruido } dB, voice from { $umbral } dB)
cli-voz-en-la-linea = on the timeline: { $desde }–{ $hasta } ({ $clip })

## voz transcribir

cli-voz-transcripcion = Transcript: { $ruta } ({ $idioma }, { $modelo }, { $palabras ->
        [one] { $palabras } word
       *[other] { $palabras } words
    } in { $segmentos ->
        [one] { $segmentos } segment
       *[other] { $segmentos } segments
    })
cli-voz-idioma-desconocido = unknown
cli-voz-sin-whisper = the tovel-whisper program is missing; it belongs in the same folder as tovel
voz-transcripcion-ilegible = { $error }. It is left as it is and the take was not transcribed again. To transcribe it anyway, use --forzar: the file is first kept as { $copia }.
voz-transcripcion-sin-copia = { $ruta } cannot be read, and no copy of it could be kept ({ $error }): it was not written over.
voz-transcripcion-no-es-suya = { $ruta } is not this take's transcript in the project: the project uses it for something else, or it lies outside the project's folder and the project never used it. It is left as it is. To transcribe that file anyway, name it: tovel voz transcribir FILE --forzar.

## voz limpiar

cli-voz-sin-clips = There are no clips with sound to clean up (muted or locked tracks do not count)
cli-voz-silencios-de = Silences in { $nombre }
cli-voz-propuestas-de = Proposals for { $nombre }
cli-voz-sin-transcripcion = { $nombre } has no transcript, so only silences were looked for: { $motivo }
cli-voz-quita-sin-transcribir = drop --sin-transcribir to look for fillers and repetitions too
cli-voz-transcripcion-ilegible = { $error }: only silences were looked for, and the file is left as it is. tovel voz transcribir --forzar transcribes the take again and keeps the file aside first.
cli-voz-ruido-cercano = { $nombre }: its noise lies too near the voice for all its pauses to be found; process the voice first (tovel voz procesar) and clean up what that gives
cli-voz-no-hay-propuesta = There is no proposal { $numero }: the list has { $total }
cli-voz-nada-que-limpiar = There is nothing to clean up
cli-voz-propuestas = { $n ->
        [one] 1 proposal ({ $total }). Remove it with --aplicar
       *[other] { $n } proposals ({ $total }). Remove them with --aplicar, or pick some with --solo 1,2
    }
cli-voz-quitadas = { $n ->
        [one] Removed 1 proposal
       *[other] Removed { $n } proposals
    } ({ $quitado }); the project now lasts { $duracion }

## voz subtitulos

cli-voz-subtitulos = Phrases: { $n } · words: { $palabras }
cli-voz-subtitulos-sin-transcripcion = Nothing on the timeline is transcribed: run tovel voz transcribir first
cli-voz-subtitulos-ilegible = Nothing on the timeline is transcribed, because { $error }. tovel voz transcribir --forzar transcribes the take again and keeps that file aside first.
cli-voz-subtitulos-srt = Subtitles saved to { $ruta }
cli-voz-subtitulos-error-srt = Could not save { $ruta }: { $error }
cli-voz-subtitulos-puestos = Subtitles placed on track { $pista } with “{ $plantilla }”: { $n }

## normalizar

cli-normalizar-progreso = Measuring… { $pct } %
cli-normalizar-silencio = “{ $clip }” is silence: there is nothing to normalise
cli-normalizado = { $clip }: it measured { $medido } LUFS; with the volume at { $volumen } it comes to { $lufs } LUFS
