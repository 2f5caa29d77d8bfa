publicar-boton = ⇪ Publicar…
publicar-boton-subiendo = { $n ->
    [one] ⇪ Subiendo { $porcentaje } %
   *[other] ⇪ { $n } subidas, { $porcentaje } %
}
publicar-boton-ayuda = Sube el video a YouTube o a Google Drive mientras sigues editando
publicar-titulo = Publicar

publicar-archivo = Archivo
publicar-sin-archivo = Ninguno todavía
publicar-elegir = Elegir…
publicar-dialogo-archivo = Archivo para subir
publicar-filtro-video = Video o audio
publicar-esperando-render = Renderizando: la subida empezará sola en cuanto termine.
publicar-destino = Destino
publicar-cuenta = Cuenta
publicar-sin-cuentas = Conecta una de { $servicio } en Ajustes → Cuentas.

publicar-titulo-video = Título
publicar-descripcion = Descripción
publicar-capitulos = Añadir los capítulos ({ $n }) a la descripción
publicar-capitulos-ayuda = Salen de los marcadores con nombre. No se añaden si la descripción ya trae los suyos.
publicar-etiquetas = Etiquetas
publicar-etiquetas-pista = separadas por comas
publicar-categoria = Categoría
publicar-categoria-gente = Gente y blogs
publicar-categoria-educacion = Educación
publicar-categoria-ciencia = Ciencia y tecnología
publicar-categoria-entretenimiento = Entretenimiento
publicar-categoria-juegos = Videojuegos
publicar-categoria-musica = Música
publicar-categoria-tutoriales = Instructivos y estilo
publicar-categoria-noticias = Noticias y política
publicar-visibilidad = Visibilidad
publicar-programar = Programar
publicar-fecha = Fecha
publicar-fecha-ayuda = Cuándo se hará público: 2026-12-01T15:00:00Z (en UTC) o 2026-12-01T10:00:00-05:00
publicar-para-ninos = Creado para niños
publicar-para-ninos-ayuda = YouTube exige declararlo. Si lo marcas, desactiva los comentarios y otras funciones.
publicar-miniatura = Miniatura
publicar-dialogo-miniatura = Miniatura del video
publicar-filtro-imagen = Imagen PNG o JPEG
publicar-lista = Lista
publicar-ninguna = Ninguna
publicar-cargar-listas = Cargar las listas del canal
publicar-sin-permiso-listas = Conecta de nuevo la cuenta en Ajustes → Cuentas, con el permiso para listas y subtítulos.
publicar-subtitulos = Subtítulos
publicar-dialogo-subtitulos = Subtítulos del video
publicar-filtro-subtitulos = Subtítulos SRT o VTT
publicar-idioma = Idioma
publicar-idioma-ayuda = Código del idioma del video y de sus subtítulos: es, en, pt-BR…
publicar-privado-ayuda = Se subirá como: { $visibilidad }. Puedes cambiarlo después en YouTube Studio.

publicar-nombre = Nombre
publicar-carpeta = Carpeta
publicar-carpeta-ayuda = Se crea en tu Drive si no existe. Déjala vacía para subir a la raíz.
publicar-falta-nombre = Escribe el nombre que tendrá el archivo en Drive.

publicar-subir = ⇪ Subir
publicar-subir-ayuda = Sube el archivo elegido. Puedes cerrar esta ventana y seguir editando.
publicar-renderizar-y-subir = Renderizar y subir…
publicar-renderizar-y-subir-ayuda = «Renderizar y subir» exporta el proyecto y lo sube al terminar.

publicar-subidas = Subidas
publicar-progreso = { $porcentaje } % · { $velocidad }
publicar-cancelar-ayuda = Detener la subida. Podrás seguirla desde donde quede.
publicar-seguir = Seguir
publicar-olvidar-ayuda = Olvidar esta subida. Lo que ya llegó al servicio se queda allí.
publicar-copiar-enlace = Copiar enlace
publicar-enlace-copiado = Enlace copiado.
publicar-hay-a-medias = { $n ->
    [one] Hay una subida a medias: síguela en «Publicar…».
   *[other] Hay { $n } subidas a medias: síguelas en «Publicar…».
}
publicar-subido = Subido «{ $titulo }» a { $servicio }.
