editor-renderizar = 🚀 Renderizar
editor-renderizando = 🚀 { $porcentaje } %
editor-renderizar-ayuda = Renderiza el video final (MP4). Es el mismo render que «tovel render»: lo que ves en la vista previa es lo que sale.
editor-renderizar-ayuda-a = Renderiza en { $ruta } (calidad { $calidad }). El ⚙ lo cambia.
editor-render-cancelar = Cancelar el render
editor-render-en-curso-ayuda = Renderizando en { $ruta }. ✕ lo cancela.

editor-render-ajustes-ayuda = Cómo se renderiza: formato, calidad, carpeta y nombre. Se guarda en el proyecto y «Renderizar» ya no pregunta.
editor-render-ajustes-titulo = Ajustes de render
editor-render-formato = Formato
editor-render-formato-mp4 = 🎬 Video (MP4)
editor-render-formato-wav = 🎵 Solo el audio · WAV (sin pérdida)
editor-render-formato-m4a = 🎵 Solo el audio · M4A (AAC, ligero)
editor-render-formato-flac = 🎵 Solo el audio · FLAC (sin pérdida, comprimido)
editor-render-calidad = Calidad
editor-render-calidad-borrador = Borrador
editor-render-calidad-normal = Normal
editor-render-calidad-alta = Alta
editor-render-carpeta = Carpeta
editor-render-carpeta-proyecto = La del proyecto
editor-render-elegir-carpeta = Elegir…
editor-render-carpeta-volver = Volver a la carpeta del proyecto
editor-render-dialogo-carpeta = Carpeta para los renders
editor-render-nombre = Nombre
editor-render-gpu = Codificar con la GPU (más rápido)
editor-render-saldra = Se guardará en { $ruta }
editor-render-existe = Ya existe: el render lo reemplazará.
editor-render-pisa-medio = { $ruta } es un archivo que usa el proyecto: el render lo pisaría. Elige otro nombre o carpeta.
editor-render-guardar = Guardar
editor-render-guardar-y-renderizar = Guardar y renderizar
editor-render-olvidar = Olvidar ajustes
editor-render-olvidar-ayuda = Los quita del proyecto: «Renderizar» volverá a preguntar.
editor-op-ajustes-render = Ajustes de render

editor-exportar = Exportar…
editor-exportar-ayuda = Renderiza el video final (MP4 H.264 + AAC)
editor-dialogo-exportar = Exportar video
editor-filtro-mp4 = Video MP4
editor-exportar-audio = Exportar audio…
editor-exportar-audio-ayuda = Solo el sonido del proyecto, ya mezclado (WAV, M4A o FLAC)
editor-dialogo-exportar-audio = Exportar audio
editor-filtro-wav = Audio WAV (sin pérdida)
editor-filtro-m4a = Audio M4A (AAC)
editor-filtro-flac = Audio FLAC (sin pérdida)
editor-exportando = Exportando { $porcentaje } % · { $velocidad }×
editor-exportado = Exportado { $ruta } en { $segundos } s ({ $codificador })
editor-exportado-audio = Audio exportado en { $ruta } en { $segundos } s ({ $formato })
editor-error-exportar = No se pudo exportar: { $error }

editor-capitulos = Capítulos de YouTube
editor-capitulos-ayuda = Copia los marcadores con nombre como lista de capítulos, para la descripción del video
editor-capitulos-copiados = { $n ->
    [one] 1 capítulo copiado: pégalo en la descripción de YouTube.
   *[other] { $n } capítulos copiados: pégalos en la descripción de YouTube.
}
editor-capitulos-guardados = También en { $ruta }.
editor-capitulos-menos-de-tres = YouTube pide al menos 3 capítulos (hay { $n }).
editor-capitulos-corto = «{ $nombre }» dura { $segundos } s: YouTube pide al menos 10 s por capítulo.

editor-convertir-titulo = Convertir en video
editor-convertir-ayuda = Se añaden las pistas de video y de superposición. El audio queda como está.
editor-convertir-aplicar = Convertir
editor-op-convertir-video = Convertir en video
editor-convertido-video = Ahora es un video de { $ancho }×{ $alto } a { $fps } fps. Ctrl+Z lo deshace.

editor-reunir = Reunir…
editor-reunir-ayuda = Copia a la carpeta del proyecto (assets/) los medios que usa desde fuera, como los de la Library. Los originales no se tocan.
editor-reunir-titulo = Reunir medios
editor-reunir-nada = Todos los medios ya están en la carpeta del proyecto
editor-reunir-nada-faltan = { $n ->
    [one] No hay nada que copiar: falta { $n } archivo de fuera
   *[other] No hay nada que copiar: faltan { $n } archivos de fuera
}
editor-reunir-pregunta = { $n ->
    [one] Se copiará { $n } archivo ({ $tam }) a { $carpeta }/ y el proyecto pasará a usar las copias.
   *[other] Se copiarán { $n } archivos ({ $tam }) a { $carpeta }/ y el proyecto pasará a usar las copias.
}
editor-reunir-ya-estan = { $n ->
    [one] { $n } ya estaba en la carpeta: solo cambia su ruta.
   *[other] { $n } ya estaban en la carpeta: solo cambian sus rutas.
}
editor-reunir-faltan = { $n ->
    [one] Falta { $n } archivo: se queda como está.
   *[other] Faltan { $n } archivos: se quedan como están.
}
editor-reunir-ajenos = { $n ->
    [one] { $n } archivo no es un medio de su tipo: no se copia.
   *[other] { $n } archivos no son medios de su tipo: no se copian.
}
editor-reunir-originales = Los originales no se mueven ni se modifican.
editor-reunir-confirmar = Reunir
editor-reunir-copiando = Copiando { $hechos } de { $total }
editor-op-reunir = Reunir medios
editor-reunir-hecho = { $n ->
    [one] { $n } archivo copiado a { $carpeta }/: el proyecto ya usa la copia
   *[other] { $n } archivos copiados a { $carpeta }/: el proyecto ya usa las copias
}
editor-reunir-cancelado = { $n ->
    [one] Cancelado: el proyecto usa la copia que se terminó
   *[other] Cancelado: el proyecto usa las { $n } copias que se terminaron
}
editor-reunir-error = { $n ->
    [one] Se copió 1 y falló: { $error }
   *[other] Se copiaron { $n } y falló: { $error }
}
editor-reunir-otro-proyecto = { $n ->
    [one] Se copió 1 archivo
   *[other] Se copiaron { $n } archivos
}, pero ya hay otro proyecto abierto: ese no se cambió
