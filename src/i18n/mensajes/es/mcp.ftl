# The agent server. An agent reads these: what it is told on connecting, and each tool.

mcp-instrucciones = Sirve a cualquier agente. Edita proyectos de tovel (*.tovel). Los tiempos son segundos de la línea de tiempo (83.5) o mm:ss (1:23.5). Las pistas: v1… video, s1… superposición (textos, menciones), a1… audio; la de índice mayor se dibuja encima. Cada cambio se guarda y deja una copia para `deshacer`. Usa `info` para ver los ids de clips y medios antes de editar, y `en` para saber qué se ve y qué suena en un momento. Las notas que la persona deja en la app están en la cola: `cola_pendientes`, y al trabajar una, `cola_estado` (en-curso, luego hecha con el detalle). El audio, siempre así: 1) mira `info`; si avisa «Toma apagada» (se grabó con la webcam), díselo a la persona antes de editar y no la proceses como si estuviera bien. 2) Procesa cada voz con `voz_procesar` sobre su clip (ruido, EQ, compresión, −14 LUFS): nunca dejes la voz cruda. 3) Quita silencios, muletillas y tomas repetidas con `voz_limpiar`: primero sin `aplicar`, lee la lista y aplica con `solo` los cortes seguros; deja fuera los que caen a mitad de una frase o los que dudes. 4) No cortes la voz a mano con `quitar_tramo` o `dividir` en el tiempo de una palabra: busca la pausa con `en` y corta ahí; `voz_limpiar` ya lleva cada corte al silencio real entre palabras. 5) La música va en su propia pista de audio, unos −18 dB por debajo de la voz (`volumen`), con `fundido` de entrada y salida de 1 a 2 s; nunca al volumen del archivo ni empezando o acabando en seco. Usa las plantillas del catálogo antes de inventar una: `catalogo` lista las transiciones y las plantillas (mención, fuente, herramienta, comentario, título de sección, tercio inferior…) con sus campos; `plantilla` pone una en el proyecto y `campos` cambia sus textos. Si el proyecto tiene `estilo` (lo dice `info`), antes de generar cualquier asset lee su ESTILO.md, mira sus escenas (.png y .html) y usa su paleta, sus fuentes, sus plantillas y sus transiciones; `estilos` lista los instalados y `estilo` elige uno. Si no tiene y la persona no dijo nada, pregunta o usa el que más se parezca al tipo de video. Un estilo es una referencia, no algo que se copia: imita su aspecto, su estructura y su ritmo con assets propios para el tema (si muestra un planeta, el tuyo puede ser una pelota de béisbol), sigue sus `recetas` cambiando {"{"}objeto{"}"} y nunca uses lo de su carpeta `referencia/`. Un pedido con `accion` «editar-con-referencia» es una toma grabada con esa referencia: procesa y limpia la voz, reparte lo que dice entre los tramos de su `estructura` (estirados a lo que dura la voz), pon en cada tramo lo que pide con las plantillas y escenas del estilo, marca cada tramo con `marcador` y no renderices. Arma cada escena por capas, nunca toda en un solo video: el fondo en una pista de video, cada imagen en su clip de superposición (con alfa si no llena la pantalla), cada texto con `texto` o una plantilla en su pista de superposición, y los logos aparte, para que la persona pueda mover un texto o cambiar una imagen. Para armar un video, el resultado es el montaje, no un MP4: guarda cada asset en <carpeta del proyecto>/assets y regístralo con `medio`; crea con `pista` las pistas que falten (la música va en una de audio propia); marca las secciones con `marcador` (con nombre son capítulos de YouTube); cambia un asset sin perder su sitio con `reemplazar`; renderiza solo si te lo piden.

mcp-error-argumentos-objeto = los argumentos tienen que ser un objeto
mcp-error-sin-herramienta = no hay una herramienta «{ $nombre }»
mcp-error-argumentos = argumentos de «{ $nombre }»: { $error }
mcp-error-metodo = método desconocido: { $metodo }
mcp-error-linea-larga = la línea pasa de { $mib } MiB y no se leyó

mcp-nuevo = Crea un proyecto vacío con las pistas v1, s1 y a1. Con `solo_audio`, uno de solo audio (un podcast, una voz) con solo a1.
mcp-arg-proyecto = Ruta del proyecto *.tovel
mcp-nuevo-nombre = Nombre del proyecto
mcp-nuevo-ancho = Ancho en píxeles (1920)
mcp-nuevo-alto = Alto en píxeles (1080)
mcp-nuevo-fps = Cuadros por segundo (30)
mcp-nuevo-solo-audio = Proyecto de solo audio: sin lienzo (no pases ancho, alto ni fps). Se pasa a video con `lienzo`.

mcp-info = Pistas, clips (con sus tiempos) y medios del proyecto, en JSON.

mcp-en = Qué capas se ven y qué suena en un momento de la línea de tiempo.
mcp-en-tiempo = Segundo (83.5) o mm:ss

mcp-validar = Problemas que impiden reproducir o exportar (solapes, archivos que faltan).

mcp-medio = Registra archivos en el proyecto y devuelve sus ids.
mcp-medio-rutas = Rutas de los archivos
mcp-medio-duracion = Duración en segundos, si no se puede averiguar

mcp-clip = Pone un clip de un medio en una pista (al final de la pista si no se indica `en`).
mcp-clip-medio = Id del medio o ruta de un archivo (se registra)
mcp-clip-pista = Pista (v1)
mcp-clip-en = Segundo de la línea de tiempo donde empieza
mcp-clip-desde = Segundo del archivo desde el que empieza (0)
mcp-clip-duracion = Duración; sin ella, hasta el final del archivo

mcp-texto = Pone un texto en una pista de superposición.
mcp-texto-texto = El texto
mcp-texto-pista = Pista (s1)
mcp-texto-en = Segundo donde aparece
mcp-texto-duracion = Cuánto dura (3)
mcp-texto-tamano = Alto de la letra en píxeles del lienzo
mcp-texto-color = #rrggbb
mcp-texto-y = Posición vertical del centro: -0.5 arriba, 0 centro, 0.5 abajo

mcp-mover = Mueve un clip a otro momento o a otra pista compatible. Si está en un grupo, el grupo entero se mueve lo mismo.
mcp-arg-clip = Id del clip (ver `info`)
mcp-mover-en = Nuevo inicio
mcp-mover-pista = Pista de destino (la misma si se omite)

mcp-recortar = Mueve el borde izquierdo (inicio) o derecho (fin) de un clip; en un grupo, también el de los que tienen ese borde en el mismo punto.
mcp-recortar-inicio = Nuevo inicio en la línea de tiempo
mcp-recortar-fin = Nuevo final en la línea de tiempo

mcp-dividir = Corta un clip en dos en un segundo de la línea de tiempo; en un grupo, corta todos los que cruzan ese segundo (lo de la derecha queda en un grupo nuevo).
mcp-dividir-tiempo = Dónde cortar

mcp-quitar = Quita un clip (y su grupo, si está en uno).
mcp-quitar-cerrar-hueco = Correr lo que viene después en esa pista

mcp-quitar-tramo = Quita un tramo de todas las pistas no bloqueadas y corre lo de después.
mcp-quitar-tramo-desde = Inicio del tramo
mcp-quitar-tramo-hasta = Final del tramo

mcp-volumen = Volumen de un clip en dB (0 = original, -6 = la mitad).
mcp-volumen-db = Ganancia en dB

mcp-fundido = Fundidos de entrada y salida de un clip.
mcp-fundido-entrada = Segundos de fundido de entrada
mcp-fundido-salida = Segundos de fundido de salida

mcp-eq = Ecualizador de tres bandas de un clip ({ $graves-minimo } a +{ $graves-maximo } dB). Solo cambia las bandas que se pasan. Suena en vivo, sin tocar el archivo.
mcp-eq-graves = Graves en dB (estante en 120 Hz)
mcp-eq-medios = Medios en dB (campana en 1 kHz)
mcp-eq-agudos = Agudos en dB (estante en 8 kHz)

mcp-bucle = Repite en bucle el archivo de un clip de video sin sonido (un GIF, una animación corta, un fondo en movimiento), para que el clip dure más que el archivo. Con `no`, deja de repetirse. Los GIF animados ya entran en bucle.
mcp-bucle-no = Dejar de repetirlo

mcp-desenfocar = Desenfoca un video o una imagen (radio en píxeles del video, { $radio-minimo } a { $radio-maximo }; 0 lo deja nítido). En vivo y en el export, sin tocar el archivo. Para desenfocar solo una zona (una contraseña, una cara): pon una copia del mismo clip en una pista encima, desenfócala y recórtala con recortar_bordes. Para un fondo desenfocado en vertical: la copia desenfocada debajo, escalada para llenar.
mcp-desenfoque-radio = Radio en píxeles del video ({ $minimo } a { $maximo })

mcp-recortar-bordes = Recorta los bordes de un clip (el «Cropping» de DaVinci), en % de su tamaño: la capa no se mueve, solo se esconde lo recortado. Los bordes que no pases se quedan como están. Para encuadrar un trozo, recorta y luego sube la escala.
mcp-recorte-izquierda = % que se esconde por la izquierda ({ $minimo } a { $maximo })
mcp-recorte-derecha = % que se esconde por la derecha ({ $minimo } a { $maximo })
mcp-recorte-arriba = % que se esconde por arriba ({ $minimo } a { $maximo })
mcp-recorte-abajo = % que se esconde por abajo ({ $minimo } a { $maximo })
mcp-recorte-quitar = Quitar el recorte

mcp-paneo = Paneo de un clip: { $valor-minimo } todo a la izquierda, 0 al centro, { $valor-maximo } todo a la derecha.
mcp-paneo-valor = De { $minimo } a { $maximo }

mcp-silenciar = Silencia un clip (si es video, se sigue viendo). Con no=true vuelve a sonar.
mcp-silenciar-no = true para que vuelva a sonar

mcp-normalizar = Mide la sonoridad del tramo que usa un clip (con su ecualizador) y ajusta su volumen para llegar a los LUFS pedidos. No toca el archivo.
mcp-normalizar-lufs = Sonoridad objetivo; por omisión −14

mcp-transicion = Transición de entrada de un clip desde el anterior (sin tipo la quita). Se ve como un bloque sobre el corte: ocupa los primeros segundos del clip.
mcp-transicion-tipo = Un id del catálogo: cruzado, fundido-negro, deslizar-izquierda, empujar-derecha, barrido-izquierda, zoom, circulo… o un stinger (carpeta transiciones/<id>/ con transicion.json y su video)
mcp-transicion-duracion = Segundos. Sin ella, los que propone el catálogo (en un stinger, lo que dura su video; si no, 0.5)

mcp-catalogo = Transiciones (shaders y stingers, con su tipo) y plantillas de superposición del catálogo (mención, fuente, herramienta, comentario, título de sección, tercio inferior y las de la Library o del proyecto), con sus campos y valores por defecto. Míralo antes de inventar un texto o un recuadro.
mcp-catalogo-proyecto = Proyecto *.tovel, para incluir sus carpetas plantillas/ y transiciones/

mcp-plantilla = Pone una plantilla del catálogo en una pista de superposición libre (o en una nueva), con sus animaciones de entrada y salida. Los campos que no se den quedan por defecto.
mcp-plantilla-id = Id de la plantilla (ver `catalogo`): mencion, fuente, herramienta, comentario, titulo, tercio-inferior…
mcp-plantilla-duracion = Cuánto dura (sin ella, lo de la plantilla)
mcp-plantilla-campos = Valores de los campos: {"{"}"nombre": "Velk", "usuario": "@micanal"{"}"}
mcp-plantilla-pista = Pista preferida (si está ocupada, otra libre)

mcp-campos = Cambia campos de un clip de plantilla (los demás se quedan como estaban).
mcp-campos-campos = Los campos a cambiar: {"{"}"usuario": "@otro"{"}"}

mcp-deshacer = Deshace el último cambio hecho con tovel o con este MCP.

mcp-pista = Añade una pista vacía encima de las de su tipo y devuelve su id (p. ej. a2 para la música bajo la voz, s2 para otra capa encima).
mcp-pista-tipo = video, superposicion o audio

mcp-quitar-pista = Quita una pista vacía (no la última de su tipo ni una bloqueada).
mcp-quitar-pista-pista = El id de la pista: s3, a2…

mcp-quitar-pistas-vacias = Quita todas las pistas sin clips (quedan las bloqueadas y una de cada tipo). Úsalo al terminar si quitaste clips o creaste pistas de más: que la línea de tiempo no se llene de pistas vacías.

mcp-lienzo = Cambia el lienzo: pasa un proyecto de solo audio a video (añade v1 y s1 si faltan) o, con «audio», uno de video a solo audio sin quitar nada. Hazlo solo si la persona lo pide.
mcp-lienzo-lienzo = horizontal, vertical, cuadrado, 4k, ANCHOxALTO (p. ej. 1280x720) o audio
mcp-lienzo-fps = Cuadros por segundo (sin esto, los que ya tenía)

mcp-agrupar = Une dos o más clips en un grupo (como los clips enlazados de DaVinci): mover, recortar, dividir o quitar uno hace lo mismo con todo el grupo. No cambia lo que se ve ni lo que suena. Devuelve el id del grupo (g1…).
mcp-agrupar-clips = Ids de los clips (al menos dos; si alguno ya está en un grupo, entra el grupo entero)

mcp-desagrupar = Deshace un grupo: sus clips quedan sueltos.
mcp-desagrupar-clip = Id del grupo (g1…) o de uno de sus clips

mcp-reemplazar = Cambia el archivo de un clip por otro medio (id o ruta, sin copiarlo). El clip conserva inicio, volumen, fundidos, transform, transición y grupo; el archivo empieza desde su principio y, si es más corto, el clip se acorta.
mcp-reemplazar-medio = Id de un medio del proyecto o ruta de un archivo

mcp-reunir = Copia a <carpeta del proyecto>/assets/ los medios que el proyecto usa desde fuera de su carpeta (los de la Library) y lo hace apuntar a las copias. Los originales no se tocan.

mcp-marcador = Añade un marcador en la línea de tiempo (un punto, o un tramo con fin) para señalar algo a la persona o para un capítulo. Los marcadores con nombre son los capítulos de YouTube.
mcp-marcador-en = Dónde (segundos o 1:23.5)
mcp-marcador-fin = Hasta dónde, si es un tramo
mcp-marcador-nombre = Nombre (el del capítulo)
mcp-marcador-nota = Nota para la persona
mcp-marcador-color = azul, cian, verde, amarillo, naranja, rojo, rosa o violeta

mcp-marcadores = Lista los marcadores del proyecto, o con capitulos los devuelve como capítulos de YouTube (con los avisos si YouTube no los aceptaría).
mcp-marcadores-capitulos = Devolverlos como capítulos de YouTube
mcp-marcadores-salida = Guardar los capítulos en este archivo .txt

mcp-quitar-marcador = Quita un marcador.
mcp-quitar-marcador-id = Id del marcador (mk1…)

mcp-musica = La música de la Library con su ficha: si es favorita (★), sus etiquetas y una descripción de cuándo ponerla. Para elegir la música de un video, mira primero las favoritas y elige por etiquetas y descripción; ponla con `clip` en una pista de audio propia.
mcp-musica-favoritas = Solo las favoritas
mcp-musica-etiqueta = Solo las que tienen esta etiqueta
mcp-musica-buscar = Palabras que buscar en el nombre, las etiquetas o la descripción

mcp-etiquetar-musica = Pone la ficha de una canción de la Library (favorita, etiquetas, cuándo ponerla). Lo que no pases se queda como estaba. La Library no se toca.
mcp-musica-archivo = Ruta del archivo de música
mcp-musica-favorita = Marcarla como favorita
mcp-musica-no-favorita = Quitarle la ★
mcp-musica-etiquetas = Etiquetas separadas por comas (reemplazan las que tenía)
mcp-musica-descripcion = Cuándo ponerla

mcp-estilos = Los estilos visuales instalados (paquetes con reglas, paleta, fuentes y escenas de ejemplo): id, nombre, lienzo, carpeta y la ruta de su ESTILO.md. Con `proyecto`, también los de su carpeta estilos/ y cuál usa.
mcp-estilos-proyecto = Proyecto *.tovel, para incluir su carpeta estilos/ y marcar el que usa

mcp-estilo = Elige el estilo visual del proyecto por su id (o lo quita con `quitar`). Sus plantillas y transiciones entran en el catálogo; antes de generar assets, lee su ESTILO.md.
mcp-estilo-id = Id del estilo (de `estilos`)
mcp-estilo-quitar = Dejar el proyecto sin estilo

mcp-importar = Crea un proyecto desde el motor de videos largos (video-src/data/timeline.json, segs/<id>.mp4 y <video>.musica.json): cada escena es un clip en v1 en su t0, la voz va en a1 y la música en a2… con su `desde`, sus fundidos y su volumen. Devuelve la ruta del proyecto nuevo.
mcp-importar-entrada = Carpeta del motor (la del video o video-src) o el MP4 final
mcp-importar-salida = Ruta del *.tovel (por defecto junto al video, sin pisar uno que exista)
mcp-importar-reemplazar = Reemplazar `salida` si ya existe

mcp-cola-pendientes = Notas que la persona escribió en la app (con tiempo, captura, adjuntos y enlaces) y que esperan a un agente. Las del Editor traen `proyecto` (un *.tovel), `clip` y `pista`, y su `t` es de la línea de tiempo: se aplican editando ese proyecto, sin renderizar. Los pedidos sobre un proyecto traen `carpeta`. Las notas antiguas sobre un video suelto traen `video`. Los adjuntos (imágenes, archivos) y los enlaces son referencias de cómo debe quedar el tramo `t`…`fin`: mira las imágenes y abre los enlaces. Los de las respuestas ya vienen sumados a la nota.
mcp-cola-pendientes-todo = También las terminadas
mcp-cola-pendientes-proyecto = Solo las notas del Editor sobre este *.tovel

mcp-cola-ver = Una nota de la cola con su historial y respuestas.
mcp-cola-ver-id = Id de la nota

mcp-cola-estado = Cambia el estado de una nota: en-curso al empezar, hecha al terminar (con qué cambió), pregunta si falta un dato, error si falló.
mcp-cola-estado-estado = en-curso | hecha | error | pregunta | pendiente
mcp-cola-estado-detalle = Una línea concreta: qué cambió y dónde, o la pregunta
mcp-cola-estado-por = Nombre del agente (claude, codex, gemini…)

mcp-actividad = Di qué haces con un proyecto (editando, esperando o libre): la app lo enseña en Proyectos. Cada edición ya marca «editando» unos minutos; úsalo para decir qué esperas (un render externo, una generación, una respuesta) y «libre» al terminar si no avisas con cola_avisar.
mcp-actividad-estado = editando, esperando o libre
mcp-actividad-detalle = Qué haces o qué esperas, en una línea

mcp-cola-avisar = Avisa a la persona que terminaste de editar un video: la app lo enseña como notificación del sistema (con sonido si lo tiene activado), aunque esté minimizada. Llámalo una vez al terminar el video, no por cada nota.
mcp-cola-avisar-texto = Lo que terminaste, en una frase
mcp-cola-avisar-proyecto = El *.tovel del que hablas

mcp-proyectos = Lista los proyectos de tovel: los de la carpeta de proyectos de la app y los abiertos, con su ruta, duración, lienzo, si están abiertos en la app y los renders en curso. Úsalo para encontrar el proyecto del que habla la persona.

mcp-estado = Qué está pasando ahora: el proyecto abierto en la app (cursor en segundos, si reproduce o graba, los clips elegidos), los renders en curso (con su progreso) y los últimos terminados. Con proyecto, solo el suyo y sus notas pendientes de la cola. Míralo antes de renderizar o de editar el proyecto que la persona tiene abierto.
mcp-estado-proyecto = Ruta del proyecto (*.tovel). Sin ella, el estado de todo.

mcp-ajustes-render = Cómo se renderiza el proyecto (formato, calidad, carpeta y nombre), lo mismo que el ⚙ de la app. Sin cambios, dice cómo está. render sin salida ni formato lo usa.

mcp-render = Exporta el proyecto a un video, o solo su audio con solo_audio.
mcp-render-salida = Ruta del video o del audio
mcp-render-solo-audio = Exportar solo el audio (la mezcla), sin video
mcp-render-formato = Formato del audio: wav, m4a o flac (con solo_audio; si no, se deduce de la salida)

mcp-voz-procesar = Mastering de voz (la cadena de audio-pipeline): reducción de ruido con DeepFilterNet3, EQ, puerta, compresor, limitador y sonoridad (−14 LUFS por defecto, picos a −1 dBFS). Escribe un WAV. Con `proyecto` y `clip`, procesa el medio de ese clip, escribe `<nombre>.voz.wav` junto al original y el clip pasa a sonar con él (se deshace con `deshacer`).
mcp-arg-entrada-audio = Audio o video (sin ella, `proyecto` y `clip`)
mcp-voz-procesar-salida = WAV de salida (por defecto `<nombre>.voz.wav` junto a la entrada, o `<nombre>.voz-2.wav`… si ese nombre ya está tomado)
mcp-arg-proyecto-del-clip = Ruta del proyecto *.tovel del clip
mcp-voz-procesar-clip = Id del clip cuyo medio se procesa (ver `info`)
mcp-voz-procesar-preset = youtube-voice, podcast, podcast-dry, raw, radio (basta un prefijo único; ver `voz_presets`)
mcp-voz-procesar-lufs = Sonoridad objetivo ({ $minimo } a { $maximo }; −14 YouTube, −16 podcast)
mcp-voz-procesar-sin-ruido = Sin reducción de ruido
mcp-voz-procesar-mono = WAV mono (por defecto estéreo con el canal duplicado)
mcp-voz-procesar-float32 = WAV en coma flotante de 32 bits (por defecto PCM de 16)
mcp-voz-procesar-graves-frecuencia = Graves: frecuencia ({ $minimo } a { $maximo } Hz; { $defecto })
mcp-voz-procesar-graves-ganancia = Graves: ganancia ({ $minimo } a { $maximo } dB; { $defecto })
mcp-voz-procesar-agudos-frecuencia = Agudos: frecuencia ({ $minimo } a { $maximo } Hz; { $defecto })
mcp-voz-procesar-agudos-ganancia = Agudos: ganancia ({ $minimo } a { $maximo } dB; { $defecto })
mcp-voz-procesar-puerta-umbral = Puerta de ruido: umbral ({ $minimo } a { $maximo } dB; { $defecto })
mcp-voz-procesar-compresor-umbral = Compresor: umbral ({ $minimo } a { $maximo } dB; { $defecto })
mcp-voz-procesar-compresor-ratio = Compresor: ratio ({ $minimo } a { $maximo }; { $defecto })
mcp-voz-procesar-compresor-ataque = Compresor: ataque ({ $minimo } a { $maximo } ms; { $defecto })
mcp-voz-procesar-compresor-liberacion = Compresor: liberación ({ $minimo } a { $maximo } ms; { $defecto })
mcp-voz-procesar-limitador-umbral = Limitador: umbral ({ $minimo } a { $maximo } dB; { $defecto })
mcp-voz-procesar-ganancia-compensacion = Ganancia de compensación ({ $minimo } a { $maximo } dB; { $defecto })

mcp-voz-presets = Los presets de `voz_procesar` con todos sus parámetros.

mcp-voz-silencios = Silencios de una toma, por energía (RMS de 20 ms sobre el ruido de fondo medido): los tramos que se pueden quitar, en segundos del archivo y, con `proyecto` y `clip`, también de la línea de tiempo. Ya dejan un margen alrededor de cada palabra. No cambia nada.
mcp-arg-minimo = Lo mínimo que dura un silencio, en segundos (0.6)
mcp-arg-margen-antes = Lo que se deja antes de la palabra que empieza, en segundos (0.12)
mcp-arg-margen-despues = Lo que se deja después de la palabra que acaba, en segundos (0.18)
mcp-arg-sobre-ruido = Cuántos dB por encima del ruido de fondo empieza la voz (6)

mcp-voz-transcribir = Transcribe por palabra, en local, con whisper.cpp (el modelo se descarga la primera vez). Guarda `<audio>.transcripcion.json` junto al audio, con t0, t1, texto y confianza de cada palabra, y no vuelve a transcribir si ya existe. Con `proyecto` y `clip`, el medio queda enlazado a su transcripción.
mcp-voz-transcribir-modelo = base (por defecto) o small
mcp-voz-transcribir-idioma = es, en… (sin él, lo detecta)
mcp-voz-transcribir-forzar = Transcribir aunque ya haya una transcripción; un archivo que no se pueda leer se guarda antes como `<nombre>.ilegible`

mcp-voz-subtitulos = Subtítulos de lo que se dice en el proyecto, con las transcripciones de whisper de sus medios: lista las frases con sus tiempos de la línea y, si se pide, las guarda como .srt (srt) o las pone como clips de una plantilla de subtítulo en una pista nueva (insertar).
mcp-voz-subtitulos-srt = Ruta del .srt que se escribe
mcp-voz-subtitulos-insertar = true: pone cada frase como un clip de subtítulo en una pista nueva
mcp-voz-subtitulos-plantilla = Plantilla de subtítulo (subtitulo-contorno por omisión; mira las de categoría subtitulo en catalogo)
mcp-voz-subtitulos-max-palabras = Palabras por frase como mucho (6)
mcp-voz-subtitulos-max-segundos = Segundos por frase como mucho (2.5)

mcp-voz-limpiar = Propone cortes para limpiar la voz de un proyecto: silencios, muletillas («eh», «em», «o sea», «este» suelto, «bueno» al principio de una frase, «¿no?» de relleno) y tomas repetidas o arranques fallidos (se queda la última). Cada propuesta trae número, tipo, tramo en la línea de tiempo, texto y motivo. Sin `aplicar` solo las lista; con `aplicar` quita todas (o las de `solo`) de todas las pistas, en un solo paso de `deshacer`.
mcp-voz-limpiar-clip = Solo este clip (sin él, los de las pistas de audio)
mcp-voz-limpiar-aplicar = Quitar lo propuesto
mcp-voz-limpiar-solo = Con `aplicar`, solo estos números de la lista
mcp-voz-limpiar-sin-silencios = No proponer silencios
mcp-voz-limpiar-sin-muletillas = No proponer muletillas
mcp-voz-limpiar-sin-repeticiones = No proponer repeticiones
mcp-voz-limpiar-muletillas = La lista de muletillas en vez de la de siempre: «eh», «o sea», «bueno@inicio», «este@suelta», «no@coletilla»
mcp-voz-limpiar-sin-transcribir = No transcribir lo que no tenga transcripción
mcp-voz-limpiar-modelo = Modelo de whisper si hay que transcribir: base o small
mcp-voz-limpiar-idioma = Idioma si hay que transcribir
