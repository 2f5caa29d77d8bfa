ajustes-titulo = Ajustes

ajustes-idioma = Idioma
ajustes-idioma-auto = El del sistema ({ $idioma })
ajustes-idioma-carpeta = Para añadir otro idioma, pon su traducción en

ajustes-tema = Tema
ajustes-tema-oscuro = Oscuro
ajustes-tema-negro = Negro
ajustes-tema-claro = Claro
ajustes-tema-abrir = Abrir tema.toml
ajustes-tema-ayuda = Cambia los colores y deja igual la tipografía, el espaciado y los atajos. En tema.toml puedes cambiar cada color; se aplica al guardar.

ajustes-audio = Audio
ajustes-audio-salida = Salida
ajustes-audio-sistema = La del sistema
ajustes-audio-sistema-ahora = La del sistema (ahora: { $nombre })
ajustes-audio-no-conectada = { $nombre } (no conectada)
ajustes-audio-falta = Esa salida no está conectada: suena por la del sistema hasta que vuelva. Conéctala o elige otra.
ajustes-audio-ayuda = Por aquí suena todo lo que reproduce el editor, también lo que escuchas en la Library.

ajustes-editor = Editor
ajustes-shuttle = Velocidades de avance y retroceso
ajustes-shuttle-ayuda = Cada pulsación de { $adelante } pasa a la siguiente velocidad de la lista, y { $atras } hace lo mismo hacia atrás. { $parar } detiene, y la próxima pulsación empieza de nuevo en 1×.
ajustes-shuttle-escalonado = Escalonado
ajustes-shuttle-fino = Fino
ajustes-shuttle-doble = Al doble
ajustes-shuttle-personalizado = Personalizado
ajustes-shuttle-anadir = + Añadir
ajustes-shuttle-quitar = Quitar esta velocidad
ajustes-shuttle-silencio = El audio se oye hasta { $maxima }×; más rápido va en silencio.

ajustes-modo-ia = Modo IA
ajustes-modo-ia-activo = Mostrar las herramientas para trabajar con un agente
ajustes-modo-ia-ayuda = Añade al editor las notas para el agente y la bandeja. Si editas solo a mano, apágalo: no se pierde nada.

ajustes-avisos = Avisos
ajustes-avisos-notificar = Mostrar una notificación cuando el agente termine
ajustes-avisos-sonido = Avisar con un sonido
ajustes-avisos-probar = Probar el aviso
ajustes-avisos-prueba = Así te avisará tovel cuando el agente termine.
ajustes-avisos-ayuda = Llegan mientras tovel esté abierto, aunque esté minimizado. La barra superior los muestra siempre.

ajustes-atajos = Atajos de teclado
ajustes-atajos-ayuda = Para cambiar uno, abre tema.toml y escribe el nombre de la acción con sus teclas en la sección [atajos]; se aplica al guardar.
ajustes-atajos-sin-tecla = sin atajo
