catalogo-transiciones = Transiciones
catalogo-plantillas = Plantillas
catalogo-recargar = Recargar
catalogo-recargar-ayuda = Vuelve a leer las plantillas y transiciones de la Library y del proyecto
catalogo-error-leer = No se pudo leer { $error }

catalogo-elige-clip = Elige en la línea de tiempo una transición (el bloque sobre un corte) o un clip de video o de superposición para cambiar su transición.
catalogo-transicion-de = Transición de entrada de «{ $clip }»
catalogo-transicion-elegida-entre = Transición entre «{ $antes }» y «{ $despues }»
catalogo-transicion-elegida-inicio = Transición al inicio de «{ $clip }»
catalogo-transicion-actual = { $transicion } · { $segundos } s
catalogo-sin-transicion = Sin transición
catalogo-quitar-transicion = Quitar transición
catalogo-transicion-quitada = Transición quitada
catalogo-duracion = Duración
catalogo-transiciones-ayuda = Arrastra una a un corte, o haz clic para ponerla en lo que has elegido.
catalogo-stinger = Stinger · { $segundos } s
catalogo-no-compila = No compila
catalogo-no-compila-ayuda = El shader no compila: { $error }. Se dibuja otra transición en su lugar.
catalogo-stinger-ayuda = Stinger: un video sobre el corte. El cambio de clip queda escondido detrás y dura lo que el video.

catalogo-plantillas-ayuda = «Insertar en el cursor» la pone en una pista de superposición libre; también puedes arrastrarla a la línea.
catalogo-insertar = Insertar en el cursor
catalogo-plantilla-ayuda =
    Campos: { $campos }
    Doble clic: insertar en el cursor
catalogo-plantilla-falta = La plantilla «{ $plantilla }» no está en el catálogo: se dibuja como texto.
catalogo-sin-imagen = Sin imagen
catalogo-elegir = Elegir…
catalogo-elegir-imagen = Elegir imagen
catalogo-filtro-imagen = Imagen
catalogo-color-ayuda = #rrggbb o {"{"}acento{"}"}
catalogo-token = Token
catalogo-op-editar-campos = Editar campos
catalogo-campos-cambiados = { $plantilla }: campos cambiados

titulos-ayuda = Pasa el ratón para verlo animado. Arrástralo a la línea o haz doble clic para ponerlo en el cursor; sus textos se editan aquí arriba al elegirlo.
titulos-todos = Todos
titulos-cat-titulo = Básicos
titulos-cat-apertura = Aperturas
titulos-cat-tercio-inferior = Tercios inferiores
titulos-cat-subtitulo = Subtítulos
titulos-cat-llamada = Llamadas
titulos-cat-redes = Redes
titulos-cat-creditos = Créditos
