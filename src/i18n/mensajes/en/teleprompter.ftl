# The teleprompter.

teleprompter-boton = 📜 Script
teleprompter-boton-ayuda = The teleprompter: the script in large type, which scrolls by itself while you record
teleprompter-leer = 📜 Read the script
teleprompter-ocultar = 📜 Hide the script
teleprompter-titulo = Teleprompter
teleprompter-velocidad = Speed
teleprompter-tamano = Size
teleprompter-inicio = ↺ To the start
teleprompter-editar = Edit the script
teleprompter-acoplar = Dock
teleprompter-acoplar-ayuda = Put it in the preview's place, to read it where the video is
teleprompter-soltar = Undock
teleprompter-soltar-ayuda = Back to its window, leaving the video in view
teleprompter-cerrar = Close
teleprompter-grabando = Recording: the text scrolls by itself.
teleprompter-pega = Paste or type the script (Markdown or text)
teleprompter-vacio = This project has no script. Press “Edit the script” to paste one.
teleprompter-op-guion = Edit the script
