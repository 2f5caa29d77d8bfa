editor-op-audio-clip = Cambiar el audio del clip
editor-op-normalizar = Normalizar el volumen

inspector-titulo = Inspector
inspector-varios = { $n ->
    [one] Los cambios llegan también a otro clip.
   *[other] Los cambios llegan también a otros { $n } clips.
}
inspector-sin-clip = Elige un clip en la línea de tiempo o en la imagen para ver y cambiar sus valores.
inspector-no-se-ve = Este clip no se ve ni suena en su pista.

inspector-posicion = Posición
inspector-posicion-ayuda = Píxeles del video desde el centro del lienzo: X hacia la derecha, Y hacia abajo.
inspector-escala = Escala
inspector-rotacion = Rotación
inspector-opacidad = Opacidad
inspector-recorte-lados = Recorte ↔
inspector-recorte-arriba-abajo = Recorte ↕
inspector-recorte-ayuda = Cuánto se oculta por cada borde. También puedes arrastrar un borde en la imagen con Alt.
inspector-recorte-izquierda = Recorte por la izquierda
inspector-recorte-derecha = Recorte por la derecha
inspector-recorte-arriba = Recorte por arriba
inspector-recorte-abajo = Recorte por abajo
inspector-quitar-recorte = Quitar recorte
inspector-desenfoque = Desenfoque
inspector-desenfoque-ayuda = Radio del desenfoque, en píxeles del video.
inspector-ajuste = Ajuste
inspector-ajuste-ayuda = El tamaño al 100 %: entero dentro del lienzo, cubriéndolo todo o píxel por píxel.
inspector-ajuste-encajar = Encajar
inspector-ajuste-llenar = Llenar
inspector-ajuste-original = Tamaño original
inspector-centrar = Centrar
inspector-centrar-ayuda = Lleva el clip al centro del lienzo.
inspector-restablecer = Restablecer
inspector-restablecer-ayuda = Deja la posición, la escala, la rotación, la opacidad, el recorte, el desenfoque y el ajuste como al principio.
inspector-bucle = Repetir en bucle
inspector-bucle-ayuda = El video vuelve a empezar al acabar, así que puedes alargar el clip cuanto quieras.
inspector-ayuda-lienzo = En la imagen, arrastra para mover (Mayús: en un solo eje), una esquina para escalar y con Alt para recortar. Las flechas mueven 1 px; con Mayús, 10.

inspector-audio = Audio
inspector-volumen = Volumen
inspector-volumen-ayuda = La ganancia de este clip; 0 dB lo deja como está en el archivo.
inspector-doble-clic-cero = Doble clic: volver a 0 dB
inspector-doble-clic-centro = Doble clic: volver al centro
inspector-fundido-entrada = Fundido ↗
inspector-fundido-salida = Fundido ↘
inspector-ecualizador = Ecualizador
inspector-ecualizador-ayuda = Sube o baja hasta 12 dB los graves, los medios y los agudos de este clip.
inspector-graves = Graves
inspector-medios = Medios
inspector-agudos = Agudos
inspector-restablecer-eq = Dejar plano
inspector-paneo = Paneo
inspector-paneo-ayuda = Hacia qué lado suena. Escribe I 50, C o D 50.
# A typed pan is read by the first letter of each of these three, so they must differ.
inspector-paneo-centro = C
inspector-paneo-izquierda = I { $pct }
inspector-paneo-derecha = D { $pct }
inspector-silenciar = Silenciar el clip
inspector-silenciar-ayuda = El clip sigue en su sitio, pero no suena.
inspector-normalizar = Normalizar a { $lufs } LUFS
inspector-normalizar-ayuda = Mide la sonoridad del clip y ajusta su volumen al nivel habitual de las plataformas.
inspector-midiendo = Midiendo…
inspector-normalizado = Medía { $medido } LUFS: volumen { $volumen }
inspector-normalizar-silencio = El clip está en silencio: no hay nada que normalizar.
inspector-normalizar-error = No se pudo medir el clip: { $error }
inspector-procesar-voz-ayuda = Quita el ruido e iguala la voz en un archivo nuevo; la toma original no cambia.
inspector-ayuda-audio = Los cambios se oyen al momento y no tocan el archivo.

cambiar-audio-boton = Cambiar audio…
cambiar-audio-boton-ayuda = Prueba otros audios en el sitio de este clip. Con { $atajos } pasas al anterior o al siguiente.
cambiar-audio-titulo = Cambiar audio
cambiar-audio-clip = Clip: { $clip }
cambiar-audio-ayuda = Clic o ↑ ↓: oírla en su sitio. Intro: usarla. Esc: dejar la de antes. Sin esta ventana: { $atajos }.
cambiar-audio-buscar = Buscar por nombre o carpeta
cambiar-audio-nada = Ningún audio coincide con la búsqueda.
cambiar-audio-grupo-candidatas = ★ CANDIDATAS (MÚSICA)
cambiar-audio-grupo-proyecto = EN EL PROYECTO
cambiar-audio-grupo-library = LIBRARY
cambiar-audio-actual = actual
cambiar-audio-usar = Usar esta
cambiar-audio-cancelar = Cancelar
cambiar-audio-puesto = El clip ahora usa «{ $nombre }».
cambiar-audio-vecino = { $nombre } ({ $n } de { $total })
cambiar-audio-sin-candidatas = No hay otro audio al que pasar: usa «Cambiar audio…».
