publicar-error-red = Could not reach Google: { $detalle }
publicar-error-http = Google answered { $codigo }: { $detalle }
publicar-error-http-solo = Google answered { $codigo }.
publicar-error-formato = Could not go on: { $detalle }
publicar-error-sin-cliente = A Google client is needed to connect accounts. Set yours in Settings → Accounts → “Google client” (or with “tovel cuentas cliente --id …”).
publicar-error-autorizacion = Google did not grant access: { $detalle }
publicar-error-tiempo = The time to finish in the browser ran out. Try again.
publicar-error-sin-cuenta = The account { $cuenta } is not connected.
publicar-error-revocada = Access to the account has expired or was revoked. Connect it again.
publicar-error-falta-permiso = The account has no permission for playlists and captions. Connect it again with that permission.
publicar-error-cuota = Google's quota is used up; try later ({ $detalle }).
publicar-error-sesion = The upload session has expired. Continuing it will start from the beginning.
publicar-error-cancelada = Cancelled. You can continue it later from where it stopped.
publicar-error-archivo = Could not read or write the file: { $detalle }
publicar-error-almacen = Could not use the credential store: { $detalle }

publicar-invalido-titulo-vacio = The title is missing.
publicar-invalido-titulo-largo = The title has { $n ->
    [one] 1 character
   *[other] { $n } characters
} and YouTube takes up to 100.
publicar-invalido-angulares = YouTube does not take < or > in the title or the description.
publicar-invalido-descripcion-larga = The description is { $n ->
    [one] 1 byte
   *[other] { $n } bytes
} long and YouTube takes up to 5000.
publicar-invalido-etiquetas-largas = The tags add up to { $n ->
    [one] 1 character
   *[other] { $n } characters
} and YouTube takes up to 500.
publicar-invalido-fecha = The date “{ $fecha }” is not valid. Write it like this: 2026-12-01T15:00:00Z (in UTC) or 2026-12-01T10:00:00-05:00.
publicar-invalido-miniatura-grande = The thumbnail is { $tam } and YouTube takes up to 2 MB.
publicar-invalido-no-existe = { $ruta } does not exist.

publicar-visibilidad-privado = Private
publicar-visibilidad-no-listado = Unlisted
publicar-visibilidad-publico = Public
publicar-visibilidad-programado = Scheduled for { $fecha }
publicar-paso-miniatura = Thumbnail
publicar-paso-lista = Playlist
publicar-paso-subtitulos = Captions
publicar-estado-pendiente = not started
publicar-estado-a-medias = half done
publicar-estado-hecha = uploaded
publicar-estado-error = failed

publicar-navegador-listo = Done: tovel can now upload to this account. Close this tab and go back to the app.
publicar-navegador-error = The account was not connected. Close this tab and go back to the app.
publicar-short = It is vertical and up to 3 minutes long: YouTube will take it as a Short.
publicar-ya-subido = This very file was already uploaded to this account ({ $fecha }): { $enlace }
editor-capitulos-intro = Introduction
