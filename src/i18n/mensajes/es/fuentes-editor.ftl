## Tabs

fuentes-locales = Este equipo
fuentes-editar = Editar la fuente…
fuentes-nueva = + Fuente remota
fuentes-nueva-ayuda = Añadir una fuente remota: una lista de piezas por grabar o editar (una URL y un token)
fuentes-actualizar = Volver a pedir la lista
fuentes-buscar = Buscar por título…
fuentes-bajando = Bajando los audios de «{ $titulo }»…
fuentes-vacia = No hay piezas en esta lista.
fuentes-grabar = 🎙 Grabar
fuentes-grabar-ayuda = Abre el proyecto de la pieza con su guion en el teleprompter. Cada toma se sube sola a la pieza, en segundo plano
fuentes-descargar = ⬇ Descargar y editar
fuentes-descargar-ayuda = { $n ->
    [one] Baja 1 audio a la carpeta del proyecto y lo abre en el Editor con él en la línea
   *[other] Baja { $n } audios a la carpeta del proyecto y lo abre en el Editor con ellos en la línea
}
fuentes-sin-accion = Nada que grabar ni que bajar todavía
fuentes-abrir-web = Abrir la pieza en el navegador

## Uploads

fuentes-subidas = Subidas
fuentes-subida-pendiente = En cola
fuentes-subida-reintento = Sin conexión (intento { $intento }): vuelve a probar en { $segundos } s
fuentes-subida-subiendo = Subiendo…
fuentes-subida-hecha = ✔ Subida
fuentes-subida-fallida = ✖ No se pudo subir
fuentes-reintentar = Reintentar
fuentes-quitar-subida = Quitar
fuentes-quitar-subida-ayuda = La quita de la lista. La grabación sigue en la carpeta del proyecto

## A source's dialog

fuentes-nueva-titulo = Nueva fuente
fuentes-editar-titulo = Editar la fuente
fuentes-explicacion = Una lista de piezas que da una URL con tu token. Cada fuente es una pestaña en Proyectos.
fuentes-nombre = Nombre de la pestaña
fuentes-nombre-ejemplo = Listo para grabar
fuentes-url = URL de la lista
fuentes-token = Token
fuentes-token-pega = Pega aquí tu token personal
fuentes-token-igual = Déjalo vacío para conservar el que hay
fuentes-token-ayuda = Se guarda en el almacén de credenciales del sistema, nunca en archivos.
fuentes-guardar = Guardar
fuentes-probar = Probar
fuentes-quitar = Quitar la fuente
fuentes-prueba-bien = { $n ->
    [one] Funciona: la lista tiene 1 pieza.
   *[other] Funciona: la lista tiene { $n } piezas.
}
fuentes-falta-nombre-url = Falta el nombre o la URL (tiene que empezar por https://).
fuentes-falta-token = Falta el token.
