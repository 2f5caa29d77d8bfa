## Choosing the audio

cli-voz-entrada-o-proyecto = Da un archivo, o --proyecto y --clip, pero no las dos cosas
cli-voz-falta-entrada = Falta el audio: da un archivo, o --proyecto y --clip
cli-voz-clip-sin-archivo = El clip «{ $clip }» no sale de un archivo de audio o de video
cli-voz-clip-cambio = { $clip } cambió de archivo mientras se procesaba la voz, así que se queda como está; la voz procesada está en { $ruta }
cli-voz-clip-desaparecio = El clip desapareció del proyecto mientras se procesaba la voz

## voz procesar, voz presets

cli-voz-procesada =
    Voz procesada en { $ruta } ({ $canales }, { $duracion }){ $preset }
    Sonoridad (LUFS): { $antes } → { $despues } · pico (dBFS): { $pico }{ $ruido }
cli-voz-mono = mono
cli-voz-estereo = estéreo
cli-voz-silencio = silencio
cli-voz-preset-usado = preset { $nombre }
cli-voz-sin-reduccion = sin reducción de ruido
cli-voz-va-en = La voz va en { $id } (pista { $pista }); { $clip } conserva la imagen y deja de sonar
cli-voz-usa-ahora = { $clip } usa ahora { $nuevo } (antes { $antes })
cli-voz-preset = graves { $graves } dB · agudos { $agudos } dB · puerta { $puerta } dB · compresor { $compresor } dB, { $ratio }:1 · { $lufs } LUFS

## voz silencios

cli-voz-lectura = Lectura del audio
cli-voz-silencios = { $audio }: { $n ->
        [one] 1 silencio
       *[other] { $n } silencios
    }, { $total } en total (ruido de fondo en { $ruido } dB, voz desde { $umbral } dB)
cli-voz-en-la-linea = en la línea: { $desde }–{ $hasta } ({ $clip })

## voz transcribir

cli-voz-transcripcion = Transcripción: { $ruta } ({ $idioma }, { $modelo }, { $palabras ->
        [one] { $palabras } palabra
       *[other] { $palabras } palabras
    } en { $segmentos ->
        [one] { $segmentos } segmento
       *[other] { $segmentos } segmentos
    })
cli-voz-idioma-desconocido = desconocido
cli-voz-sin-whisper = falta el programa tovel-whisper, que va en la misma carpeta que tovel
voz-transcripcion-ilegible = { $error }. Se deja como está y la toma no se volvió a transcribir. Para transcribirla de todos modos usa --forzar: antes se guarda el archivo como { $copia }.
voz-transcripcion-sin-copia = { $ruta } no se puede leer y tampoco se pudo guardar una copia ({ $error }): no se ha escrito encima.
voz-transcripcion-no-es-suya = { $ruta } no es la transcripción de esta toma en el proyecto: el proyecto la usa para otra cosa, o queda fuera de la carpeta del proyecto y el proyecto nunca la usó. Se deja como está. Para transcribir ese archivo de todos modos, nómbralo: tovel voz transcribir ARCHIVO --forzar.

## voz limpiar

cli-voz-sin-clips = No hay clips con sonido que limpiar (las pistas silenciadas o bloqueadas no cuentan)
cli-voz-silencios-de = Silencios de { $nombre }
cli-voz-propuestas-de = Propuestas de { $nombre }
cli-voz-sin-transcripcion = { $nombre } no tiene transcripción, así que solo se buscaron silencios: { $motivo }
cli-voz-quita-sin-transcribir = quita --sin-transcribir para buscar también muletillas y repeticiones
cli-voz-transcripcion-ilegible = { $error }: solo se buscaron silencios y el archivo se deja como está. tovel voz transcribir --forzar vuelve a transcribir la toma y antes guarda el archivo aparte.
cli-voz-ruido-cercano = { $nombre }: su ruido está demasiado cerca de la voz para encontrar todas sus pausas; procesa antes la voz (tovel voz procesar) y limpia lo que resulte
cli-voz-no-hay-propuesta = No hay una propuesta { $numero }: hay { $total }
cli-voz-nada-que-limpiar = No hay nada que limpiar
cli-voz-propuestas = { $n ->
        [one] 1 propuesta ({ $total }). Quítala con --aplicar
       *[other] { $n } propuestas ({ $total }). Quítalas con --aplicar, o elige algunas con --solo 1,2
    }
cli-voz-quitadas = { $n ->
        [one] Se quitó 1 propuesta
       *[other] Se quitaron { $n } propuestas
    } ({ $quitado }); el proyecto dura ahora { $duracion }

## voz subtitulos

cli-voz-subtitulos = Frases: { $n } · palabras: { $palabras }
cli-voz-subtitulos-sin-transcripcion = No hay nada transcrito en la línea de tiempo: usa antes tovel voz transcribir
cli-voz-subtitulos-ilegible = No hay nada transcrito en la línea de tiempo, porque { $error }. tovel voz transcribir --forzar vuelve a transcribir la toma y antes guarda ese archivo aparte.
cli-voz-subtitulos-srt = Subtítulos guardados en { $ruta }
cli-voz-subtitulos-error-srt = No se pudo guardar { $ruta }: { $error }
cli-voz-subtitulos-puestos = Subtítulos puestos en la pista { $pista } con «{ $plantilla }»: { $n }

## normalizar

cli-normalizar-progreso = Midiendo… { $pct } %
cli-normalizar-silencio = «{ $clip }» es silencio: no hay nada que normalizar
cli-normalizado = { $clip }: medía { $medido } LUFS; con el volumen en { $volumen } queda en { $lufs } LUFS
