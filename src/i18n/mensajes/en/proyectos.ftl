## The page

editor-vacio = Open a project or create a new one
editor-vacio-arrastrar = You can also drag a { $extension } file onto the window
editor-abrir-proyecto = Open project…
editor-proyecto-nuevo = + New project…
proyectos-elige = Choose a project or create a new one.
proyectos-continuar = ▶  Continue “{ $nombre }”
proyectos-ver-lista = View as a list
proyectos-ver-tarjetas = View as cards
proyectos-nuevo-proyecto = + New project
proyectos-buscar = Search projects…
proyectos-volver-a-buscar = Scan again
proyectos-buscando = Looking for projects…
proyectos-cuantos = { $n ->
    [one] { $n } project in { $carpeta }
   *[other] { $n } projects in { $carpeta }
}

## Cards

proyectos-sin-video = no video yet
proyectos-versiones = { $n ->
    [one] { $n } version
   *[other] { $n } versions
}
proyectos-ahora = just now
proyectos-hace-min = { $n } min ago
proyectos-hace-h = { $n } h ago
proyectos-ayer = yesterday
proyectos-hace-dias = { $n ->
    [one] 1 day ago
   *[other] { $n } days ago
}
proyectos-agente-pregunta = Waiting for your reply
proyectos-agente-trabajando = Editing…
proyectos-agente-renderizando = Rendering { $pct }%
proyectos-agente-voz = Processing the voice…
proyectos-agente-esperando = Waiting…
proyectos-agente-error = { $n } failed
proyectos-agente-hecho = All done
proyectos-en-cola = { $n } queued
proyectos-tarjeta-ayuda =
    { $carpeta }
    Double-click to open, right-click for more
proyectos-abrir = ▶ Open
proyectos-abrir-carpeta = Open folder
proyectos-quitar-de-la-lista = Remove from the list
proyectos-quitar-ayuda = Deletes nothing from the disk

## A project's detail

proyectos-encargo-inicial = Initial request
proyectos-agente-dijo = Agent: { $detalle }
proyectos-tu-respuesta = You: { $texto }
proyectos-videos = Videos ({ $n })
proyectos-sin-videos = No video yet. When the agent renders it, it appears here.
proyectos-ultimo = latest
proyectos-notas-sin-terminar = Unfinished notes ({ $n })
proyectos-pedido-titulo = Request to the agent about this project
proyectos-pedido-ejemplo = For example: make a Short from the best minute
proyectos-pedido-enviar = Queue the request
proyectos-pedido-encolado = Request queued

## Deleting

proyectos-eliminar = Delete…
proyectos-eliminar-ayuda = Moves the whole folder to the Trash
proyectos-eliminar-titulo = Move “{ $nombre }” to the Trash?
proyectos-eliminar-contando = Counting files…
proyectos-eliminar-contenido = { $n ->
    [one] { $n } file · { $tam }
   *[other] { $n } files · { $tam }
}
proyectos-eliminar-explica = The whole folder goes, with everything in it. It is not deleted for good: you can get it back from the Trash.
proyectos-eliminar-mover = Move to the Trash
proyectos-eliminar-moviendo = Moving “{ $nombre }” to the Trash…
proyectos-eliminar-hecho = “{ $nombre }” is in the Trash
proyectos-eliminar-error = Couldn't move “{ $nombre }” to the Trash: { $error }
proyectos-eliminar-abierto-editor = It's open in the Editor. Open another project there and try again.
proyectos-eliminar-ocupado = Wait until the other project has been moved.
proyectos-protegida-raiz = It's the root of a drive (or not a full path): it can't be deleted from here.
proyectos-protegida-proyectos = It's the projects folder, or contains it: it can't be deleted from here.
proyectos-protegida-datos = It's tovel's data folder, contains it or is inside it: it can't be deleted from here.
proyectos-protegida-biblioteca = It's a Library folder, or contains one: it can't be deleted from here.
proyectos-protegida-sistema = It's a system folder (your user folder, Desktop, Documents, Videos…) or contains one: it can't be deleted from here.

## New project

proyectos-nuevo-titulo = New project
proyectos-nuevo-con = With { $archivo } on the timeline
proyectos-nuevo-sin-archivo = Create it without this file
proyectos-nombre = Name
proyectos-nombre-ejemplo = My next video
proyectos-formato = Format
proyectos-formato-horizontal = Landscape
proyectos-formato-horizontal-uso = YouTube
proyectos-formato-vertical = Portrait
proyectos-formato-vertical-uso = Shorts · Reels
proyectos-formato-cuadrado = Square
proyectos-formato-cuadrado-uso = Instagram
proyectos-formato-4k = 4K
proyectos-formato-4k-uso = YouTube in 4K
proyectos-formato-audio = Audio only
proyectos-formato-audio-uso = Podcast · voice
proyectos-formato-audio-medida = no canvas
proyectos-formato-audio-ayuda = To record and clean up your voice. You can turn it into a video later.
proyectos-fps = Frames per second
proyectos-ubicacion = Location
proyectos-elegir = Choose…
proyectos-carpeta-dialogo = Project folder
proyectos-carpeta-ayuda = Left empty, one with its name is made in your projects folder.
proyectos-tomas-a = Takes
proyectos-tomas-local = Only on this computer
proyectos-tomas-ayuda = Choose a piece and each take is uploaded to it, with its script in the teleprompter.
proyectos-tomas-sin-fuentes = To upload them to a piece, first open a remote source's tab in Projects.
proyectos-con-ia = With AI (optional)
proyectos-con-ia-activar = Have the agent do the edit
proyectos-tipo = Kind
proyectos-tipo-short = Short
proyectos-tipo-largo = Long video
proyectos-tipo-revision = Review an editor's video
proyectos-video-editor = The editor's video
proyectos-grabacion = Recording (unedited voice or video)
proyectos-grabacion-ayuda = Drag it onto the window or paste its path
proyectos-no-existe = That file doesn't exist
proyectos-original = The original is neither moved nor changed.
proyectos-ficha = Link to the project sheet (optional)
proyectos-indicaciones = Instructions (optional)
proyectos-indicaciones-ayuda = The tone, the music, what to cut, what to bring out…
proyectos-esperar = Have the agent show me its plan before editing
proyectos-crear-ayuda = The request waits in the queue until the agent takes it.
proyectos-crear = Create and hand to the agent
proyectos-crear-simple = Create
proyectos-cancelar = Cancel
proyectos-nuevo-ayuda = It starts empty and opens in the Editor. Then drag in your videos, audio and images.
proyectos-falta-nombre = The name is missing
proyectos-falta-grabacion = The recording is missing (drag it onto the window)
proyectos-carpeta-ocupada = There is already a folder with that name, and it isn't empty
proyectos-montaje-existe = That folder already has a project with that name
proyectos-no-crea-carpeta = Couldn't create the folder: { $error }

## Importing from the long-video engine

editor-importar-motor = Import from the engine…
editor-importar-motor-ayuda = A video from the long-video engine: each scene, the music and the voice as clips that you can move
editor-importar-motor-ayuda-corta = A video from the long-video engine: scenes, music and voice as clips
editor-dialogo-motor = The engine video's folder (the one with video-src)
editor-importando = Importing from the engine…
editor-importado = Imported: { $resumen }
editor-error-importar = Couldn't import: { $error }
