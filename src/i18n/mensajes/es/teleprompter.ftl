# The teleprompter.

teleprompter-boton = 📜 Guion
teleprompter-boton-ayuda = El teleprompter: el guion en grande, que sube solo mientras grabas
teleprompter-leer = 📜 Leer el guion
teleprompter-ocultar = 📜 Ocultar el guion
teleprompter-titulo = Teleprompter
teleprompter-velocidad = Velocidad
teleprompter-tamano = Tamaño
teleprompter-inicio = ↺ Al principio
teleprompter-editar = Editar el guion
teleprompter-acoplar = Acoplar
teleprompter-acoplar-ayuda = Ponerlo en el sitio de la vista previa, para leerlo donde está el video
teleprompter-soltar = Soltar
teleprompter-soltar-ayuda = Volver a su ventana y dejar a la vista el video
teleprompter-cerrar = Cerrar
teleprompter-grabando = Grabando: el texto sube solo.
teleprompter-pega = Pega o escribe el guion (Markdown o texto)
teleprompter-vacio = Este proyecto no tiene guion. Pulsa «Editar el guion» para pegarlo.
teleprompter-op-guion = Editar el guion
