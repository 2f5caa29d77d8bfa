# The agent server. An agent reads these: what it is told on connecting, and each tool.

mcp-instrucciones = Works with any agent. Edits tovel projects (*.tovel). Times are timeline seconds (83.5) or mm:ss (1:23.5). Tracks: v1… video, s1… overlay (texts, mentions), a1… audio; the track with the highest index is drawn on top. Every change is saved and leaves a copy for `deshacer`. Use `info` to see clip and media ids before editing, and `en` to see what shows and what plays at a given moment. The notes the person leaves in the app are in the queue: `cola_pendientes`; while you work on one, use `cola_estado` (en-curso, then hecha with the detail). Audio, always like this: 1) check `info`; if it warns «Toma apagada» (recorded with the webcam), tell the person before editing and don't process it as if it were fine. 2) Process every voice with `voz_procesar` on its clip (noise, EQ, compression, −14 LUFS): never leave the voice raw. 3) Remove silences, filler words and repeated takes with `voz_limpiar`: first without `aplicar`, read the list and apply the safe cuts with `solo`; leave out the ones that fall in the middle of a sentence or that you doubt. 4) Don't cut the voice by hand with `quitar_tramo` or `dividir` at a word's timestamp: find the pause with `en` and cut there; `voz_limpiar` already moves each cut to the real silence between words. 5) Music goes on its own audio track, about −18 dB below the voice (`volumen`), with a 1–2 s `fundido` in and out; never at the file's volume or starting or ending abruptly. Use the catalog templates before making one up: `catalogo` lists the transitions and templates (mention, source, tool, comment, section title, lower third…) with their fields; `plantilla` adds one to the project and `campos` changes its texts. If the project has an `estilo` (shown by `info`), before making any asset read its ESTILO.md, look at its scenes (.png and .html) and use its palette, fonts, templates and transitions; `estilos` lists the installed ones and `estilo` picks one. If it has none and the person said nothing, ask or use the one closest to the kind of video. A style is a reference, not something to copy: imitate its look, structure and rhythm with your own assets for the topic (if it shows a planet, yours can be a baseball), follow its `recetas` swapping {"{"}objeto{"}"}, and never use anything from its `referencia/` folder. A request whose `accion` is “editar-con-referencia” is a take recorded with that reference: process and clean the voice, spread what it says across the sections of its `estructura` (stretched to the voice's length), put in each section what it asks for with the style's templates and scenes, mark each section with `marcador`, and don't render. Build each scene in layers, never all baked into one video: the background on a video track, each image in its own overlay clip (with alpha if it does not fill the screen), each text with `texto` or a template on its overlay track, and logos apart, so the person can move a text or swap an image. To build a video, the result is the edit on the timeline, not an MP4: save each asset in <project folder>/assets and register it with `medio`; create the missing tracks with `pista` (music goes on its own audio track); mark the sections with `marcador` (named markers are YouTube chapters); swap an asset without losing its place with `reemplazar`; render only when asked.

mcp-error-argumentos-objeto = the arguments must be an object
mcp-error-sin-herramienta = there is no tool “{ $nombre }”
mcp-error-argumentos = arguments of “{ $nombre }”: { $error }
mcp-error-metodo = unknown method: { $metodo }
mcp-error-linea-larga = the line is longer than { $mib } MiB and was not read

mcp-nuevo = Creates an empty project with tracks v1, s1 and a1. With `solo_audio`, an audio-only one (a podcast, a voice-over) with only a1.
mcp-arg-proyecto = Path of the *.tovel project
mcp-nuevo-nombre = Project name
mcp-nuevo-ancho = Width in pixels (1920)
mcp-nuevo-alto = Height in pixels (1080)
mcp-nuevo-fps = Frames per second (30)
mcp-nuevo-solo-audio = Audio-only project: no canvas (do not pass width, height or fps). Turn it into a video with `lienzo`.

mcp-info = The project's tracks, clips (with their times) and media, as JSON.

mcp-en = Which layers show and what plays at a moment of the timeline.
mcp-en-tiempo = Seconds (83.5) or mm:ss

mcp-validar = Problems that prevent playback or export (overlaps, missing files).

mcp-medio = Registers files in the project and returns their ids.
mcp-medio-rutas = File paths
mcp-medio-duracion = Duration in seconds, if it can't be detected

mcp-clip = Adds a clip of a media file to a track (at the end of the track if `en` is not given).
mcp-clip-medio = Media id or file path (it gets registered)
mcp-clip-pista = Track (v1)
mcp-clip-en = Timeline second where it starts
mcp-clip-desde = Second of the file it starts from (0)
mcp-clip-duracion = Duration; without it, until the end of the file

mcp-texto = Adds a text to an overlay track.
mcp-texto-texto = The text
mcp-texto-pista = Track (s1)
mcp-texto-en = Second where it appears
mcp-texto-duracion = How long it lasts (3)
mcp-texto-tamano = Letter height in canvas pixels
mcp-texto-color = #rrggbb
mcp-texto-y = Vertical position of the center: -0.5 top, 0 center, 0.5 bottom

mcp-mover = Moves a clip to another moment or to another compatible track. If it's in a group, the whole group moves by the same amount.
mcp-arg-clip = Clip id (see `info`)
mcp-mover-en = New start
mcp-mover-pista = Target track (the same one if omitted)

mcp-recortar = Moves the left (start) or right (end) edge of a clip; in a group, also the edge of the clips whose edge is at the same point.
mcp-recortar-inicio = New start on the timeline
mcp-recortar-fin = New end on the timeline

mcp-dividir = Splits a clip in two at a timeline second; in a group, it splits every clip crossing that second (the right side goes into a new group).
mcp-dividir-tiempo = Where to split

mcp-quitar = Removes a clip (and its group, if it's in one).
mcp-quitar-cerrar-hueco = Shift what comes after it on that track

mcp-quitar-tramo = Removes a range from every unlocked track and shifts what comes after.
mcp-quitar-tramo-desde = Start of the range
mcp-quitar-tramo-hasta = End of the range

mcp-volumen = Clip volume in dB (0 = original, -6 = half).
mcp-volumen-db = Gain in dB

mcp-fundido = Fade in and fade out of a clip.
mcp-fundido-entrada = Fade-in seconds
mcp-fundido-salida = Fade-out seconds

mcp-eq = Three-band equalizer of a clip ({ $graves-minimo } to +{ $graves-maximo } dB). Only the bands given change. Heard live, without touching the file.
mcp-eq-graves = Low in dB (shelf at 120 Hz)
mcp-eq-medios = Mid in dB (bell at 1 kHz)
mcp-eq-agudos = High in dB (shelf at 8 kHz)

mcp-bucle = Loops the file of a video clip with no sound (a GIF, a short animation, a moving background), so the clip can last longer than the file. With `no`, it stops looping. Animated GIFs come in already looping.
mcp-bucle-no = Stop looping it

mcp-desenfocar = Blurs a video or an image (radius in video pixels, { $radio-minimo } to { $radio-maximo }; 0 makes it sharp). Live and in the export, without touching the file. To blur just one area (a password, a face): put a copy of the same clip on a track above, blur it and crop it with recortar_bordes. For a blurred background in vertical: the blurred copy below, scaled to fill.
mcp-desenfoque-radio = Radius in video pixels ({ $minimo } to { $maximo })

mcp-recortar-bordes = Crops the edges of a clip (DaVinci’s Cropping), in % of its size: the layer does not move, the cropped part is just hidden. Edges you leave out stay as they are. To frame a part, crop and then raise the scale.
mcp-recorte-izquierda = % hidden on the left ({ $minimo } to { $maximo })
mcp-recorte-derecha = % hidden on the right ({ $minimo } to { $maximo })
mcp-recorte-arriba = % hidden at the top ({ $minimo } to { $maximo })
mcp-recorte-abajo = % hidden at the bottom ({ $minimo } to { $maximo })
mcp-recorte-quitar = Remove the crop

mcp-paneo = Pan of a clip: { $valor-minimo } all left, 0 center, { $valor-maximo } all right.
mcp-paneo-valor = From { $minimo } to { $maximo }

mcp-silenciar = Mutes a clip (a video is still shown). With no=true it sounds again.
mcp-silenciar-no = true to make it sound again

mcp-normalizar = Measures the loudness of the part a clip uses (with its equalizer) and sets its volume to reach the given LUFS. Doesn’t touch the file.
mcp-normalizar-lufs = Target loudness; −14 by default

mcp-transicion = Incoming transition of a clip from the previous one (without a type, it removes it). It shows as a block over the cut: it takes the clip's first seconds.
mcp-transicion-tipo = A catalog id: cruzado, fundido-negro, deslizar-izquierda, empujar-derecha, barrido-izquierda, zoom, circulo… or a stinger (folder transiciones/<id>/ with transicion.json and its video)
mcp-transicion-duracion = Seconds. Without it, what the catalog proposes (for a stinger, its video's length; otherwise 0.5)

mcp-catalogo = Transitions (shaders and stingers, with their type) and overlay templates in the catalog (mention, source, tool, comment, section title, lower third, plus the ones in the Library or the project), with their fields and defaults. Check it before making up a text or a box.
mcp-catalogo-proyecto = *.tovel project, to include its plantillas/ and transiciones/ folders

mcp-plantilla = Adds a catalog template to a free overlay track (or a new one), with its in and out animations. Fields you don't give keep their defaults.
mcp-plantilla-id = Template id (see `catalogo`): mencion, fuente, herramienta, comentario, titulo, tercio-inferior…
mcp-plantilla-duracion = How long it lasts (without it, the template's own duration)
mcp-plantilla-campos = Field values: {"{"}"nombre": "Velk", "usuario": "@micanal"{"}"}
mcp-plantilla-pista = Preferred track (if it's taken, another free one)

mcp-campos = Changes fields of a template clip (the rest stay as they were).
mcp-campos-campos = The fields to change: {"{"}"usuario": "@otro"{"}"}

mcp-deshacer = Undoes the last change made with tovel or with this MCP.

mcp-pista = Adds an empty track above the ones of its type and returns its id (e.g. a2 for music under the voice, s2 for another layer on top).
mcp-pista-tipo = video, superposicion or audio

mcp-quitar-pista = Removes an empty track (not the last of its kind nor a locked one).
mcp-quitar-pista-pista = The track id: s3, a2…

mcp-quitar-pistas-vacias = Removes every track with no clips (locked tracks and one of each kind stay). Use it when you finish if you removed clips or created extra tracks, so the timeline doesn't fill up with empty tracks.

mcp-lienzo = Changes the canvas: turns an audio-only project into a video (adding v1 and s1 if missing) or, with "audio", a video project into audio only without removing anything. Do it only if the person asks.
mcp-lienzo-lienzo = horizontal, vertical, cuadrado (square), 4k, WIDTHxHEIGHT (e.g. 1280x720) or audio
mcp-lienzo-fps = Frames per second (without it, the ones it already had)

mcp-agrupar = Groups two or more clips (like DaVinci's linked clips): moving, trimming, splitting or removing one does the same to the whole group. It doesn't change what is seen or heard. Returns the group id (g1…).
mcp-agrupar-clips = Clip ids (at least two; if one is already in a group, the whole group joins)

mcp-desagrupar = Ungroups: its clips become loose again.
mcp-desagrupar-clip = Group id (g1…) or the id of one of its clips

mcp-reemplazar = Swaps a clip's file for another medium (id or path, not copied). The clip keeps its start, volume, fades, transform, transition and group; the file plays from its beginning and, if shorter, the clip is shortened.
mcp-reemplazar-medio = Id of a project medium or a file path

mcp-reunir = Copies the media the project uses from outside its folder (the Library's) into <project folder>/assets/ and points the project at the copies. The originals aren't touched.

mcp-marcador = Adds a marker on the timeline (a point, or a range with fin) to flag something for the person or for a chapter. Named markers are the YouTube chapters.
mcp-marcador-en = Where (seconds or 1:23.5)
mcp-marcador-fin = Until where, if it is a range
mcp-marcador-nombre = Name (the chapter title)
mcp-marcador-nota = Note for the person
mcp-marcador-color = azul, cian, verde, amarillo, naranja, rojo, rosa or violeta

mcp-marcadores = Lists the project markers, or with capitulos returns them as YouTube chapters (with warnings if YouTube would not accept them).
mcp-marcadores-capitulos = Return them as YouTube chapters
mcp-marcadores-salida = Save the chapters to this .txt file

mcp-quitar-marcador = Removes a marker.
mcp-quitar-marcador-id = Marker id (mk1…)

mcp-musica = The music in the Library with its card: whether it is a favorite (★), its tags and a description of when to use it. To pick the music for a video, look at the favorites first and choose by tags and description; place it with `clip` on its own audio track.
mcp-musica-favoritas = Only the favorites
mcp-musica-etiqueta = Only the ones with this tag
mcp-musica-buscar = Words to look for in the name, tags or description

mcp-etiquetar-musica = Sets the card of a song in the Library (favorite, tags, when to use it). What you leave out stays as it was. The Library is not touched.
mcp-musica-archivo = Path of the music file
mcp-musica-favorita = Mark it as a favorite
mcp-musica-no-favorita = Remove its ★
mcp-musica-etiquetas = Comma-separated tags (they replace the old ones)
mcp-musica-descripcion = When to use it

mcp-estilos = The installed visual styles (packages with rules, palette, fonts and sample scenes): id, name, canvas, folder and the path to its ESTILO.md. With `proyecto`, also the ones in its estilos/ folder and which one it uses.
mcp-estilos-proyecto = *.tovel project, to include its estilos/ folder and mark the one it uses

mcp-estilo = Choose the project's visual style by id (or remove it with `quitar`). Its templates and transitions join the catalog; before making assets, read its ESTILO.md.
mcp-estilo-id = Style id (from `estilos`)
mcp-estilo-quitar = Leave the project without a style

mcp-importar = Creates a project from the long-video engine (video-src/data/timeline.json, segs/<id>.mp4 and <video>.musica.json): each scene is a clip on v1 at its t0, the voice goes on a1 and the music on a2… with its `desde`, fades and volume. Returns the path of the new project.
mcp-importar-entrada = Engine folder (the video's or video-src) or the final MP4
mcp-importar-salida = Path of the *.tovel (by default next to the video, without overwriting an existing one)
mcp-importar-reemplazar = Replace `salida` if it already exists

mcp-cola-pendientes = Notes the person wrote in the app (with time, screenshot, attachments and links) that are waiting for an agent. Editor notes carry `proyecto` (a *.tovel), `clip` and `pista`, and their `t` is timeline time: apply them by editing that project, without rendering. Requests about a project carry `carpeta`. Old notes about a loose video carry `video`. Attachments (images, files) and links are references for how the `t`…`fin` section should look: look at the images and open the links. Those from replies are already added to the note.
mcp-cola-pendientes-todo = Include finished ones too
mcp-cola-pendientes-proyecto = Only the Editor notes about this *.tovel

mcp-cola-ver = One queue note with its history and replies.
mcp-cola-ver-id = Note id

mcp-cola-estado = Changes the state of a note: en-curso when you start, hecha when you finish (with what changed), pregunta if a detail is missing, error if it failed.
mcp-cola-estado-estado = en-curso | hecha | error | pregunta | pendiente
mcp-cola-estado-detalle = One concrete line: what changed and where, or the question
mcp-cola-estado-por = Agent name (claude, codex, gemini…)

mcp-actividad = Say what you are doing with a project (editando, esperando or libre): the app shows it in Projects. Every edit already marks «editando» for a few minutes; use it to say what you are waiting for (an external render, a generation, an answer) and «libre» when done if you don't notify with cola_avisar.
mcp-actividad-estado = editando (editing), esperando (waiting) or libre (idle)
mcp-actividad-detalle = What you are doing or waiting for, in one line

mcp-cola-avisar = Tells the person you finished editing a video: the app shows it as a system notification (with sound if they turned it on), even when minimized. Call it once when you finish the video, not for every note.
mcp-cola-avisar-texto = What you finished, in one sentence
mcp-cola-avisar-proyecto = The *.tovel you are talking about

mcp-proyectos = Lists the tovel projects: those in the app's projects folder and the open ones, with their path, length, canvas, whether they are open in the app and the renders in progress. Use it to find the project the person is talking about.

mcp-estado = What is happening now: the project open in the app (playhead in seconds, whether it is playing or recording, the selected clips), the renders in progress (with their progress) and the latest finished ones. With a project, only its own and its pending queue notes. Check it before rendering or editing the project the person has open.
mcp-estado-proyecto = Project path (*.tovel). Without it, the status of everything.

mcp-ajustes-render = How the project is rendered (format, quality, folder and name), the same as the app's ⚙. With no changes, shows how it is. render with no output or format uses it.

mcp-render = Exports the project to a video, or just its audio with solo_audio.
mcp-render-salida = Video or audio path
mcp-render-solo-audio = Export only the audio (the mix), no video
mcp-render-formato = Audio format: wav, m4a or flac (with solo_audio; otherwise taken from the output path)

mcp-voz-procesar = Voice mastering (the audio-pipeline chain): noise reduction with DeepFilterNet3, EQ, gate, compressor, limiter and loudness (−14 LUFS by default, peaks at −1 dBFS). Writes a WAV. With `proyecto` and `clip`, it processes that clip's media, writes `<name>.voz.wav` next to the original and the clip switches to it (undo with `deshacer`).
mcp-arg-entrada-audio = Audio or video (without it, `proyecto` and `clip`)
mcp-voz-procesar-salida = Output WAV (by default `<name>.voz.wav` next to the input, or `<name>.voz-2.wav`… when that name is taken)
mcp-arg-proyecto-del-clip = Path of the clip's *.tovel project
mcp-voz-procesar-clip = Id of the clip whose media gets processed (see `info`)
mcp-voz-procesar-preset = youtube-voice, podcast, podcast-dry, raw, radio (a unique prefix is enough; see `voz_presets`)
mcp-voz-procesar-lufs = Target loudness ({ $minimo } to { $maximo }; −14 YouTube, −16 podcast)
mcp-voz-procesar-sin-ruido = No noise reduction
mcp-voz-procesar-mono = Mono WAV (stereo with the channel duplicated by default)
mcp-voz-procesar-float32 = 32-bit floating point WAV (16-bit PCM by default)
mcp-voz-procesar-graves-frecuencia = Bass: frequency ({ $minimo } to { $maximo } Hz; { $defecto })
mcp-voz-procesar-graves-ganancia = Bass: gain ({ $minimo } to { $maximo } dB; { $defecto })
mcp-voz-procesar-agudos-frecuencia = Treble: frequency ({ $minimo } to { $maximo } Hz; { $defecto })
mcp-voz-procesar-agudos-ganancia = Treble: gain ({ $minimo } to { $maximo } dB; { $defecto })
mcp-voz-procesar-puerta-umbral = Noise gate: threshold ({ $minimo } to { $maximo } dB; { $defecto })
mcp-voz-procesar-compresor-umbral = Compressor: threshold ({ $minimo } to { $maximo } dB; { $defecto })
mcp-voz-procesar-compresor-ratio = Compressor: ratio ({ $minimo } to { $maximo }; { $defecto })
mcp-voz-procesar-compresor-ataque = Compressor: attack ({ $minimo } to { $maximo } ms; { $defecto })
mcp-voz-procesar-compresor-liberacion = Compressor: release ({ $minimo } to { $maximo } ms; { $defecto })
mcp-voz-procesar-limitador-umbral = Limiter: threshold ({ $minimo } to { $maximo } dB; { $defecto })
mcp-voz-procesar-ganancia-compensacion = Makeup gain ({ $minimo } to { $maximo } dB; { $defecto })

mcp-voz-presets = The `voz_procesar` presets with all their parameters.

mcp-voz-silencios = Silences in a take, by energy (20 ms RMS over the measured background noise): the ranges you can remove, in file seconds and, with `proyecto` and `clip`, in timeline seconds too. They already keep a margin around each word. Changes nothing.
mcp-arg-minimo = Shortest silence to detect, in seconds (0.6)
mcp-arg-margen-antes = Margin kept before the word that starts, in seconds (0.12)
mcp-arg-margen-despues = Margin kept after the word that ends, in seconds (0.18)
mcp-arg-sobre-ruido = How many dB above the background noise the voice starts (6)

mcp-voz-transcribir = Transcribes word by word, locally, with whisper.cpp (the model downloads the first time). Saves `<audio>.transcripcion.json` next to the audio, with t0, t1, text and confidence for each word, and doesn't transcribe again if it already exists. With `proyecto` and `clip`, the media gets linked to its transcript.
mcp-voz-transcribir-modelo = base (default) or small
mcp-voz-transcribir-idioma = es, en… (without it, it's detected)
mcp-voz-transcribir-forzar = Transcribe even if there's already a transcript; a file there that cannot be read is first kept as `<name>.ilegible`

mcp-voz-subtitulos = Subtitles of what is said in the project, from the whisper transcripts of its media: lists the phrases with their timeline times and, if asked, saves them as .srt (srt) or puts them as clips of a subtitle template on a new track (insertar).
mcp-voz-subtitulos-srt = Path of the .srt to write
mcp-voz-subtitulos-insertar = true: put each phrase as a subtitle clip on a new track
mcp-voz-subtitulos-plantilla = Subtitle template (subtitulo-contorno by default; see the subtitulo category in catalogo)
mcp-voz-subtitulos-max-palabras = Maximum words per phrase (6)
mcp-voz-subtitulos-max-segundos = Maximum seconds per phrase (2.5)

mcp-voz-limpiar = Proposes cuts to clean up the voice in a project: silences, Spanish filler words (“eh”, “em”, “o sea”, a lone “este”, “bueno” at the start of a sentence, a filler “¿no?”) and repeated takes or false starts (the last one stays). Each proposal has a number, type, timeline range, text and reason. Without `aplicar` it only lists them; with `aplicar` it removes all of them (or those in `solo`) from every track, in a single `deshacer` step.
mcp-voz-limpiar-clip = Only this clip (without it, the ones on the audio tracks)
mcp-voz-limpiar-aplicar = Remove what's proposed
mcp-voz-limpiar-solo = With `aplicar`, only these numbers from the list
mcp-voz-limpiar-sin-silencios = Don't propose silences
mcp-voz-limpiar-sin-muletillas = Don't propose filler words
mcp-voz-limpiar-sin-repeticiones = Don't propose repetitions
mcp-voz-limpiar-muletillas = The filler word list to use instead of the default: “eh”, “o sea”, “bueno@inicio”, “este@suelta”, “no@coletilla”
mcp-voz-limpiar-sin-transcribir = Don't transcribe what has no transcript
mcp-voz-limpiar-modelo = Whisper model if transcription is needed: base or small
mcp-voz-limpiar-idioma = Language if transcription is needed
