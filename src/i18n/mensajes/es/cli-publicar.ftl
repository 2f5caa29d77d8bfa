cli-servicio-desconocido = No conozco «{ $servicio }»: usa youtube o drive.

cli-cuentas-ninguna = No hay cuentas conectadas. Conecta una con «tovel cuentas conectar youtube» o en la app, en Ajustes → Cuentas.
cli-cuentas-sin-canal = sin canal: no puede subir
cli-cuentas-abre = Abre este enlace en el navegador para conectar { $servicio }:
cli-cuentas-esperando = Esperando a que termines en el navegador…
cli-cuentas-conectada = Conectada: { $nombre } ({ $id })
cli-cuentas-no-existe = No hay ninguna cuenta { $id }. Míralas con «tovel cuentas».
cli-cuentas-quitada = Desconectada: { $id }
cli-cuentas-quitada-sin-revocar = Desconectada: { $id }. No se pudo revocar en Google (¿sin internet?): quítale el acceso en https://myaccount.google.com/permissions.
cli-cuentas-cliente-puesto = Ahora se usa tu cliente de Google ({ $id }). Conecta de nuevo las cuentas.
cli-cuentas-cliente-quitado = Cliente quitado. No se podrán conectar ni usar cuentas hasta que pongas otro.
cli-cuentas-cliente-falta-id = Falta --id (o usa --quitar para quitar el cliente guardado).

cli-publicar-solo-persona = Esto publica (o conecta una cuenta) a nombre de la persona: hazlo desde la app o desde una terminal donde alguien lo confirme.
cli-publicar-sin-cuenta = No hay ninguna cuenta de { $servicio }. Conéctala con «tovel cuentas conectar { $id }».
cli-publicar-elige-cuenta = Hay varias cuentas de { $servicio }: elige una con --cuenta ({ $cuentas }).
cli-publicar-visibilidad-desconocida = Visibilidad «{ $visibilidad }»: usa privado, no-listado o publico.
cli-publicar-resumen = Subir { $archivo } ({ $tam }) a { $servicio } ({ $cuenta }) como «{ $titulo }» · { $visibilidad }.
cli-publicar-confirmar = ¿Subirlo? [s/N]
cli-publicar-no = No se subió nada.
cli-publicar-subiendo = Subiendo… { $porcentaje } % · { $velocidad }/s
cli-publicar-seguir = Síguela con «tovel subidas --seguir { $id }».
cli-publicar-aviso = ⚠ { $paso }: { $error }
cli-publicar-hecho = Subido: { $enlace }

cli-subidas-ninguna = No hay subidas todavía.
cli-subidas-no-existe = No hay ninguna subida { $id }. Míralas con «tovel subidas».
cli-subidas-olvidada = Quitada del historial: { $id }

cli-tienda-sin-nube = Falta la dirección de la tienda: ponla en los ajustes de la app («nube_url» en config.json).
cli-tienda-instalado = Estilo «{ $nombre }» instalado en { $carpeta }
cli-tienda-al-dia = instalado
cli-tienda-viejo = hay una versión nueva
cli-tienda-disponible = disponible
cli-tienda-vacia = La tienda no tiene estilos todavía.
cli-tienda-sin-sesion = Para descargar estilos, inicia sesión en la app, en Ajustes → Tienda.
