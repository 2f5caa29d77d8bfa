# Importing a montage of the long-video engine.

importar-resumen = { $escenas ->
    [one] 1 scene
   *[other] { $escenas } scenes
} ({ $segs } from segs/, { $del_final } from the final video), { $tramos ->
    [one] 1 music section
   *[other] { $tramos } music sections
}, { $voz }
importar-voz-limpia = clean voice: { $archivo }
importar-voz-final = voice: the final video's audio
importar-sin-voz = no voice

importar-no-existe = { $ruta } does not exist
importar-sin-timeline = there is no video-src/data/timeline.json in { $carpeta } or in the folder above
importar-no-es-lista = { $ruta }: not a list of scenes
importar-sin-escenas = { $ruta }: has no scenes
importar-no-valido = the imported project is not valid: { $problemas }

importar-sin-mp4-final = The final MP4 was not found: scenes without a render of their own are left out, and there is no voice.
importar-escena-vacia = Scene { $escena }: lasts 0 s ({ $desde }–{ $hasta }); not imported.
importar-escena-sin-seg = Scene { $escena }: there is no segs/{ $escena }.mp4 and no final video.
importar-musica-no-existe = Music: { $ruta } does not exist
importar-no-se-pudo-leer = Could not read { $archivo }: { $error }
