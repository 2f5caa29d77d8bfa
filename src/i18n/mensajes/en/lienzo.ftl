editor-zoom-encajar = { $porcentaje } % · Fit
editor-zoom-ayuda = Ctrl + wheel zooms; the wheel or the middle button pans. Click to see the whole picture.
editor-lienzo-bloqueada = Track { $pista } is locked: unlock it to change the clip.
editor-op-mover-lienzo = Move on the canvas
editor-op-escalar-lienzo = Scale on the canvas
editor-op-recortar-lienzo = Crop on the canvas
editor-op-inspector = Change in the inspector
editor-op-bucle = Change the clip's looping

editor-audio-titulo = AUDIO-ONLY PROJECT
editor-audio-silencio = Silence
editor-audio-pie = Audio only · { $khz } kHz · { $duracion }
editor-audio-ocultos = { $n ->
    [one] One video or text clip is not shown in this mode.
   *[other] { $n } video or text clips are not shown in this mode.
}
editor-convertir-video = Convert to video…
editor-convertir-video-ayuda = Adds a canvas and video tracks, to put pictures and titles over the sound.
