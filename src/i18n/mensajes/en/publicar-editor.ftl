publicar-boton = ⇪ Publish…
publicar-boton-subiendo = { $n ->
    [one] ⇪ Uploading { $porcentaje } %
   *[other] ⇪ { $n } uploads, { $porcentaje } %
}
publicar-boton-ayuda = Uploads the video to YouTube or Google Drive while you go on editing
publicar-titulo = Publish

publicar-archivo = File
publicar-sin-archivo = None yet
publicar-elegir = Choose…
publicar-dialogo-archivo = File to upload
publicar-filtro-video = Video or audio
publicar-esperando-render = Rendering: the upload will start by itself as soon as it ends.
publicar-destino = Destination
publicar-cuenta = Account
publicar-sin-cuentas = Connect a { $servicio } one in Settings → Accounts.

publicar-titulo-video = Title
publicar-descripcion = Description
publicar-capitulos = Add the chapters ({ $n }) to the description
publicar-capitulos-ayuda = They come from the named markers. They are not added if the description has its own.
publicar-etiquetas = Tags
publicar-etiquetas-pista = separated by commas
publicar-categoria = Category
publicar-categoria-gente = People & Blogs
publicar-categoria-educacion = Education
publicar-categoria-ciencia = Science & Technology
publicar-categoria-entretenimiento = Entertainment
publicar-categoria-juegos = Gaming
publicar-categoria-musica = Music
publicar-categoria-tutoriales = Howto & Style
publicar-categoria-noticias = News & Politics
publicar-visibilidad = Visibility
publicar-programar = Schedule
publicar-fecha = Date
publicar-fecha-ayuda = When it becomes public: 2026-12-01T15:00:00Z (in UTC) or 2026-12-01T10:00:00-05:00
publicar-para-ninos = Made for kids
publicar-para-ninos-ayuda = YouTube requires you to declare it. If you tick it, comments and other features are turned off.
publicar-miniatura = Thumbnail
publicar-dialogo-miniatura = Video thumbnail
publicar-filtro-imagen = PNG or JPEG image
publicar-lista = Playlist
publicar-ninguna = None
publicar-cargar-listas = Load the channel's playlists
publicar-sin-permiso-listas = Connect the account again in Settings → Accounts, with the permission for playlists and captions.
publicar-subtitulos = Captions
publicar-dialogo-subtitulos = Video captions
publicar-filtro-subtitulos = SRT or VTT captions
publicar-idioma = Language
publicar-idioma-ayuda = Language code of the video and its captions: en, es, pt-BR…
publicar-privado-ayuda = It will be uploaded as: { $visibilidad }. You can change that later in YouTube Studio.

publicar-nombre = Name
publicar-carpeta = Folder
publicar-carpeta-ayuda = It is created in your Drive if it is missing. Leave it empty to upload to the root.
publicar-falta-nombre = Type the name that the file will have in Drive.

publicar-subir = ⇪ Upload
publicar-subir-ayuda = Uploads the chosen file. You can close this window and go on editing.
publicar-renderizar-y-subir = Render and upload…
publicar-renderizar-y-subir-ayuda = “Render and upload” exports the project and uploads it when that ends.

publicar-subidas = Uploads
publicar-progreso = { $porcentaje } % · { $velocidad }
publicar-cancelar-ayuda = Stop the upload. You can continue it from where it stops.
publicar-seguir = Continue
publicar-olvidar-ayuda = Forget this upload. What has already reached the service stays there.
publicar-copiar-enlace = Copy link
publicar-enlace-copiado = Link copied.
publicar-hay-a-medias = { $n ->
    [one] There is an unfinished upload: continue it in “Publish…”.
   *[other] There are { $n } unfinished uploads: continue them in “Publish…”.
}
publicar-subido = Uploaded “{ $titulo }” to { $servicio }.
