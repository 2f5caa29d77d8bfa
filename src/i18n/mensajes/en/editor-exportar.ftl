editor-renderizar = 🚀 Render
editor-renderizando = 🚀 { $porcentaje } %
editor-renderizar-ayuda = Renders the final video (MP4). It is the same render as “tovel render”: what you see in the preview is what you get.
editor-renderizar-ayuda-a = Renders to { $ruta } ({ $calidad } quality). The ⚙ changes it.
editor-render-cancelar = Cancel the render
editor-render-en-curso-ayuda = Rendering to { $ruta }. ✕ cancels it.

editor-render-ajustes-ayuda = How it is rendered: format, quality, folder and name. It is saved in the project and “Render” no longer asks.
editor-render-ajustes-titulo = Render settings
editor-render-formato = Format
editor-render-formato-mp4 = 🎬 Video (MP4)
editor-render-formato-wav = 🎵 Audio only · WAV (lossless)
editor-render-formato-m4a = 🎵 Audio only · M4A (AAC, small)
editor-render-formato-flac = 🎵 Audio only · FLAC (lossless, compressed)
editor-render-calidad = Quality
editor-render-calidad-borrador = Draft
editor-render-calidad-normal = Normal
editor-render-calidad-alta = High
editor-render-carpeta = Folder
editor-render-carpeta-proyecto = The project's
editor-render-elegir-carpeta = Choose…
editor-render-carpeta-volver = Go back to the project's folder
editor-render-dialogo-carpeta = Folder for renders
editor-render-nombre = Name
editor-render-gpu = Encode with the GPU (faster)
editor-render-saldra = It will be saved to { $ruta }
editor-render-existe = It already exists: the render will replace it.
editor-render-pisa-medio = { $ruta } is a file that the project uses: the render would overwrite it. Choose another name or folder.
editor-render-guardar = Save
editor-render-guardar-y-renderizar = Save and render
editor-render-olvidar = Forget settings
editor-render-olvidar-ayuda = Removes them from the project: “Render” will ask again.
editor-op-ajustes-render = Render settings

editor-exportar = Export…
editor-exportar-ayuda = Renders the final video (MP4 H.264 + AAC)
editor-dialogo-exportar = Export video
editor-filtro-mp4 = MP4 video
editor-exportar-audio = Export audio…
editor-exportar-audio-ayuda = Only the project's sound, mixed (WAV, M4A or FLAC)
editor-dialogo-exportar-audio = Export audio
editor-filtro-wav = WAV audio (lossless)
editor-filtro-m4a = M4A audio (AAC)
editor-filtro-flac = FLAC audio (lossless)
editor-exportando = Exporting { $porcentaje } % · { $velocidad }×
editor-exportado = Exported { $ruta } in { $segundos } s ({ $codificador })
editor-exportado-audio = Audio exported to { $ruta } in { $segundos } s ({ $formato })
editor-error-exportar = Could not export: { $error }

editor-capitulos = YouTube chapters
editor-capitulos-ayuda = Copies the named markers as a chapter list, for the video's description
editor-capitulos-copiados = { $n ->
    [one] 1 chapter copied: paste it into the YouTube description.
   *[other] { $n } chapters copied: paste them into the YouTube description.
}
editor-capitulos-guardados = Also in { $ruta }.
editor-capitulos-menos-de-tres = YouTube asks for at least 3 chapters (found { $n }).
editor-capitulos-corto = “{ $nombre }” lasts { $segundos } s: YouTube asks for at least 10 s per chapter.

editor-convertir-titulo = Convert to video
editor-convertir-ayuda = The video and overlay tracks are added. The audio stays as it is.
editor-convertir-aplicar = Convert
editor-op-convertir-video = Convert to video
editor-convertido-video = It is now a { $ancho }×{ $alto } video at { $fps } fps. Ctrl+Z undoes it.

editor-reunir = Gather…
editor-reunir-ayuda = Copies the media that the project uses from elsewhere, such as the Library's, into its folder (assets/). The originals are not touched.
editor-reunir-titulo = Gather media
editor-reunir-nada = All the media are already in the project's folder
editor-reunir-nada-faltan = { $n ->
    [one] There is nothing to copy: { $n } outside file is missing
   *[other] There is nothing to copy: { $n } outside files are missing
}
editor-reunir-pregunta = { $n ->
    [one] { $n } file ({ $tam }) will be copied to { $carpeta }/ and the project will use the copies.
   *[other] { $n } files ({ $tam }) will be copied to { $carpeta }/ and the project will use the copies.
}
editor-reunir-ya-estan = { $n ->
    [one] { $n } was already in the folder: only its path changes.
   *[other] { $n } were already in the folder: only their paths change.
}
editor-reunir-faltan = { $n ->
    [one] { $n } file is missing: it stays as it is.
   *[other] { $n } files are missing: they stay as they are.
}
editor-reunir-ajenos = { $n ->
    [one] { $n } file is not media of its kind: it is not copied.
   *[other] { $n } files are not media of their kind: they are not copied.
}
editor-reunir-originales = The originals are neither moved nor changed.
editor-reunir-confirmar = Gather
editor-reunir-copiando = Copying { $hechos } of { $total }
editor-op-reunir = Gather media
editor-reunir-hecho = { $n ->
    [one] { $n } file copied to { $carpeta }/: the project now uses the copy
   *[other] { $n } files copied to { $carpeta }/: the project now uses the copies
}
editor-reunir-cancelado = { $n ->
    [one] Cancelled: the project uses the copy that was finished
   *[other] Cancelled: the project uses the { $n } copies that were finished
}
editor-reunir-error = { $n ->
    [one] 1 was copied and then it failed: { $error }
   *[other] { $n } were copied and then it failed: { $error }
}
editor-reunir-otro-proyecto = { $n ->
    [one] 1 file was copied
   *[other] { $n } files were copied
}, but another project is open now: that one was not changed
