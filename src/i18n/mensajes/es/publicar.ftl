publicar-error-red = No se pudo conectar con Google: { $detalle }
publicar-error-http = Google respondió { $codigo }: { $detalle }
publicar-error-http-solo = Google respondió { $codigo }.
publicar-error-formato = No se pudo seguir: { $detalle }
publicar-error-sin-cliente = Falta el cliente de Google para conectar cuentas. Pon el tuyo en Ajustes → Cuentas → «Cliente de Google» (o con «tovel cuentas cliente --id …»).
publicar-error-autorizacion = Google no dio el acceso: { $detalle }
publicar-error-tiempo = Se acabó el tiempo para terminar en el navegador. Vuelve a intentarlo.
publicar-error-sin-cuenta = La cuenta { $cuenta } no está conectada.
publicar-error-revocada = El acceso a la cuenta caducó o se revocó. Conéctala de nuevo.
publicar-error-falta-permiso = La cuenta no tiene permiso para listas y subtítulos. Conéctala de nuevo con ese permiso.
publicar-error-cuota = Se agotó la cuota de Google; prueba más tarde ({ $detalle }).
publicar-error-sesion = La sesión de subida caducó. Al seguirla empezará desde el principio.
publicar-error-cancelada = Cancelada. Puedes seguirla después desde donde quedó.
publicar-error-archivo = No se pudo leer o escribir el archivo: { $detalle }
publicar-error-almacen = No se pudo usar el almacén de credenciales: { $detalle }

publicar-invalido-titulo-vacio = Falta el título.
publicar-invalido-titulo-largo = El título tiene { $n ->
    [one] 1 carácter
   *[other] { $n } caracteres
} y YouTube acepta hasta 100.
publicar-invalido-angulares = YouTube no acepta < ni > en el título ni en la descripción.
publicar-invalido-descripcion-larga = La descripción ocupa { $n ->
    [one] 1 byte
   *[other] { $n } bytes
} y YouTube acepta hasta 5000.
publicar-invalido-etiquetas-largas = Las etiquetas suman { $n ->
    [one] 1 carácter
   *[other] { $n } caracteres
} y YouTube acepta hasta 500.
publicar-invalido-fecha = La fecha «{ $fecha }» no vale. Escríbela así: 2026-12-01T15:00:00Z (en UTC) o 2026-12-01T10:00:00-05:00.
publicar-invalido-miniatura-grande = La miniatura pesa { $tam } y YouTube acepta hasta 2 MB.
publicar-invalido-no-existe = No existe { $ruta }.

publicar-visibilidad-privado = Privado
publicar-visibilidad-no-listado = No listado
publicar-visibilidad-publico = Público
publicar-visibilidad-programado = Programado para { $fecha }
publicar-paso-miniatura = Miniatura
publicar-paso-lista = Lista de reproducción
publicar-paso-subtitulos = Subtítulos
publicar-estado-pendiente = sin empezar
publicar-estado-a-medias = a medias
publicar-estado-hecha = subida
publicar-estado-error = falló

publicar-navegador-listo = Listo: tovel ya puede subir a esta cuenta. Cierra esta pestaña y vuelve a la app.
publicar-navegador-error = No se conectó la cuenta. Cierra esta pestaña y vuelve a la app.
publicar-short = Es vertical y dura hasta 3 minutos: YouTube lo tomará como Short.
publicar-ya-subido = Este mismo archivo ya se subió a esta cuenta ({ $fecha }): { $enlace }
editor-capitulos-intro = Introducción
