cli-servicio-desconocido = I don't know “{ $servicio }”: use youtube or drive.

cli-cuentas-ninguna = No accounts are connected. Connect one with “tovel cuentas conectar youtube” or in the app, in Settings → Accounts.
cli-cuentas-sin-canal = no channel: it cannot upload
cli-cuentas-abre = Open this link in the browser to connect { $servicio }:
cli-cuentas-esperando = Waiting for you to finish in the browser…
cli-cuentas-conectada = Connected: { $nombre } ({ $id })
cli-cuentas-no-existe = There is no account { $id }. See them with “tovel cuentas”.
cli-cuentas-quitada = Disconnected: { $id }
cli-cuentas-quitada-sin-revocar = Disconnected: { $id }. It could not be revoked at Google (no internet?): remove its access at https://myaccount.google.com/permissions.
cli-cuentas-cliente-puesto = Your Google client is now in use ({ $id }). Connect the accounts again.
cli-cuentas-cliente-quitado = Client removed. Accounts cannot be connected or used until you set another.
cli-cuentas-cliente-falta-id = --id is missing (or use --quitar to remove the saved client).

cli-publicar-solo-persona = This publishes (or connects an account) in the person's name: do it from the app or from a terminal where somebody confirms it.
cli-publicar-sin-cuenta = There is no { $servicio } account. Connect one with “tovel cuentas conectar { $id }”.
cli-publicar-elige-cuenta = There are several { $servicio } accounts: choose one with --cuenta ({ $cuentas }).
cli-publicar-visibilidad-desconocida = Visibility “{ $visibilidad }”: use private, unlisted or public.
cli-publicar-resumen = Upload { $archivo } ({ $tam }) to { $servicio } ({ $cuenta }) as “{ $titulo }” · { $visibilidad }.
cli-publicar-confirmar = Upload it? [y/N]
cli-publicar-no = Nothing was uploaded.
cli-publicar-subiendo = Uploading… { $porcentaje } % · { $velocidad }/s
cli-publicar-seguir = Continue it with “tovel subidas --seguir { $id }”.
cli-publicar-aviso = ⚠ { $paso }: { $error }
cli-publicar-hecho = Uploaded: { $enlace }

cli-subidas-ninguna = There are no uploads yet.
cli-subidas-no-existe = There is no upload { $id }. See them with “tovel subidas”.
cli-subidas-olvidada = Removed from the history: { $id }

cli-tienda-sin-nube = The store's address is not set: set it in the app's settings (“nube_url” in config.json).
cli-tienda-instalado = Style “{ $nombre }” installed in { $carpeta }
cli-tienda-al-dia = installed
cli-tienda-viejo = a new version is available
cli-tienda-disponible = available
cli-tienda-vacia = The store has no styles yet.
cli-tienda-sin-sesion = To download styles, sign in from the app, in Settings → Store.
