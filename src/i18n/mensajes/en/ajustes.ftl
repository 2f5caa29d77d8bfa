ajustes-titulo = Settings

ajustes-idioma = Language
ajustes-idioma-auto = System language ({ $idioma })
ajustes-idioma-carpeta = To add another language, put its translation in

ajustes-tema = Theme
ajustes-tema-oscuro = Dark
ajustes-tema-negro = Black
ajustes-tema-claro = Light
ajustes-tema-abrir = Open tema.toml
ajustes-tema-ayuda = Changes the colors and leaves the fonts, spacing and shortcuts alone. You can change each color in tema.toml; it applies when you save.

ajustes-audio = Audio
ajustes-audio-salida = Output
ajustes-audio-sistema = System output
ajustes-audio-sistema-ahora = System output (now: { $nombre })
ajustes-audio-no-conectada = { $nombre } (not connected)
ajustes-audio-falta = That output is not connected: sound goes to the system's until it is back. Plug it in or choose another.
ajustes-audio-ayuda = Everything the editor plays goes through it, including what you listen to in the Library.

ajustes-editor = Editor
ajustes-shuttle = Shuttle speeds
ajustes-shuttle-ayuda = Each press of { $adelante } moves to the next speed in the list, and { $atras } does the same in reverse. { $parar } stops, and the next press starts again at 1×.
ajustes-shuttle-escalonado = Stepped
ajustes-shuttle-fino = Fine
ajustes-shuttle-doble = Doubling
ajustes-shuttle-personalizado = Custom
ajustes-shuttle-anadir = + Add
ajustes-shuttle-quitar = Remove this speed
ajustes-shuttle-silencio = Audio is heard up to { $maxima }×; anything faster is silent.

ajustes-modo-ia = AI mode
ajustes-modo-ia-activo = Show the tools for working with an agent
ajustes-modo-ia-ayuda = Adds the notes for the agent and the inbox to the editor. If you only edit by hand, turn it off: nothing is lost.

ajustes-avisos = Notices
ajustes-avisos-notificar = Show a notification when the agent finishes
ajustes-avisos-sonido = Play a sound
ajustes-avisos-probar = Send a test notice
ajustes-avisos-prueba = This is how tovel will tell you that the agent has finished.
ajustes-avisos-ayuda = They arrive while tovel is open, even minimized. The top bar always shows them.

ajustes-atajos = Keyboard shortcuts
ajustes-atajos-ayuda = To change one, open tema.toml and write the action's name with its keys in the [atajos] section; it applies when you save.
ajustes-atajos-sin-tecla = no shortcut
