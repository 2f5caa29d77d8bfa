## Tabs

fuentes-locales = This computer
fuentes-editar = Edit the source…
fuentes-nueva = + Remote source
fuentes-nueva-ayuda = Add a remote source: a list of pieces to record or edit (a URL and a token)
fuentes-actualizar = Fetch the list again
fuentes-buscar = Search by title…
fuentes-bajando = Downloading the audio of “{ $titulo }”…
fuentes-vacia = There are no pieces in this list.
fuentes-grabar = 🎙 Record
fuentes-grabar-ayuda = Opens the piece's project with its script in the teleprompter. Each take is uploaded to the piece in the background
fuentes-descargar = ⬇ Download and edit
fuentes-descargar-ayuda = Downloads its audio files ({ $n }) into the project's folder and opens it in the Editor with them on the timeline
fuentes-sin-accion = Nothing to record or download yet
fuentes-abrir-web = Open the piece in the browser

## Uploads

fuentes-subidas = Uploads
fuentes-subida-pendiente = Queued
fuentes-subida-reintento = No connection (attempt { $intento }): trying again in { $segundos } s
fuentes-subida-subiendo = Uploading…
fuentes-subida-hecha = ✔ Uploaded
fuentes-subida-fallida = ✖ Couldn't upload
fuentes-reintentar = Retry
fuentes-quitar-subida = Remove
fuentes-quitar-subida-ayuda = Removes it from the list. The recording stays in the project's folder

## A source's dialog

fuentes-nueva-titulo = New source
fuentes-editar-titulo = Edit the source
fuentes-explicacion = A list of pieces that a URL gives for your token. Each source is a tab in Projects.
fuentes-nombre = Tab name
fuentes-nombre-ejemplo = Ready to record
fuentes-url = List URL
fuentes-token = Token
fuentes-token-pega = Paste your personal token here
fuentes-token-igual = Leave it empty to keep the current one
fuentes-token-ayuda = It is kept in the system's credential store, never in files.
fuentes-guardar = Save
fuentes-probar = Test
fuentes-quitar = Remove the source
fuentes-prueba-bien = { $n ->
    [one] It works: the list has 1 piece.
   *[other] It works: the list has { $n } pieces.
}
fuentes-falta-nombre-url = The name or the URL is missing (it must start with https://).
fuentes-falta-token = The token is missing.
