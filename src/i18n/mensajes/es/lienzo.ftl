editor-zoom-encajar = { $porcentaje } % · Encajar
editor-zoom-ayuda = Ctrl + rueda acerca y aleja; la rueda o el botón central desplazan la imagen. Haz clic para verla entera.
editor-lienzo-bloqueada = La pista { $pista } está bloqueada: desbloquéala para cambiar el clip.
editor-op-mover-lienzo = Mover en el lienzo
editor-op-escalar-lienzo = Escalar en el lienzo
editor-op-recortar-lienzo = Recortar en el lienzo
editor-op-inspector = Cambiar en el inspector
editor-op-bucle = Cambiar la repetición del clip

editor-audio-titulo = PROYECTO DE SOLO AUDIO
editor-audio-silencio = Silencio
editor-audio-pie = Solo audio · { $khz } kHz · { $duracion }
editor-audio-ocultos = { $n ->
    [one] Hay un clip de video o de texto que no se ve en este modo.
   *[other] Hay { $n } clips de video o de texto que no se ven en este modo.
}
editor-convertir-video = Convertir en video…
editor-convertir-video-ayuda = Añade un lienzo y pistas de video para poner imágenes y títulos sobre el audio.
