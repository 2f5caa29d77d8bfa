# Importing a montage of the long-video engine.

importar-resumen = { $escenas ->
    [one] 1 escena
   *[other] { $escenas } escenas
} ({ $segs } de segs/, { $del_final } del video final), { $tramos ->
    [one] 1 tramo de música
   *[other] { $tramos } tramos de música
}, { $voz }
importar-voz-limpia = voz limpia: { $archivo }
importar-voz-final = voz: el audio del video final
importar-sin-voz = sin voz

importar-no-existe = no existe { $ruta }
importar-sin-timeline = no hay video-src/data/timeline.json en { $carpeta } ni en la carpeta de arriba
importar-no-es-lista = { $ruta }: no es una lista de escenas
importar-sin-escenas = { $ruta }: no tiene escenas
importar-no-valido = el proyecto importado no es válido: { $problemas }

importar-sin-mp4-final = No se encontró el MP4 final: las escenas sin render suelto quedan fuera y no hay voz.
importar-escena-vacia = Escena { $escena }: dura 0 s ({ $desde }–{ $hasta }); no se importa.
importar-escena-sin-seg = Escena { $escena }: no hay segs/{ $escena }.mp4 ni video final.
importar-musica-no-existe = Música: no existe { $ruta }
importar-no-se-pudo-leer = No se pudo leer { $archivo }: { $error }
