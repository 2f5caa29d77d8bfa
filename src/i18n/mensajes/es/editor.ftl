## The open project

editor-recargado = Recargado: el archivo cambió desde fuera
editor-ya-no-es-proyecto = El archivo ya no es un proyecto de tovel
editor-no-es-proyecto = { $ruta } no es un proyecto de tovel: se abren los archivos .tovel, las carpetas y las grabaciones.
editor-error-recargar = No se pudo recargar: { $error }
editor-proyecto-con-problemas = El proyecto no se podrá exportar mientras tenga esto: { $problemas }
editor-proyecto-fuera-de-rango = El proyecto tiene valores fuera de lo que admite una edición, que se dibujan igualmente: { $valores }
editor-error-guardar = No se pudo guardar: { $error }
editor-recargado-sin-guardar = Recargado: el archivo cambió desde fuera. Tus cambios sin guardar están en { $ruta }
editor-error-apartar-sin-guardar = El archivo cambió desde fuera y tus cambios siguen sin guardar: { $error }
editor-guardado-aparte = El archivo en disco no se pudo leer y se deja como está: tus cambios se guardaron en { $ruta }
editor-sin-guardar-al-salir = Tus cambios no se pudieron guardar en el proyecto al dejarlo: quedan en { $ruta }
editor-deshecho = Deshecho: { $que }
editor-rehecho = Rehecho: { $que }
editor-sin-proyecto-importar = Abre o crea un proyecto antes de importar
editor-op-importar-medio = Importar medio
editor-op-anadir-clip = Añadir clip
editor-importados = { $n ->
    [one] 1 medio importado
   *[other] { $n } medios importados
}
editor-importada-apagada = { $ruta } suena apagada: le faltan los agudos (¿micrófono de webcam?)
editor-cancelar = Cancelar

## The page's regions

editor-plegar-izquierda = Plegar el panel izquierdo (Medios, Library, Efectos…): más sitio para la vista previa
editor-desplegar-izquierda = Mostrar el panel izquierdo (Medios, Library, Efectos…)
editor-plegar-derecha = Plegar los paneles de la derecha (Inspector, Transcripción, IA): más sitio para la vista previa
editor-desplegar-derecha = Mostrar los paneles de la derecha (Inspector, Transcripción, IA)
editor-medios = Medios
editor-pestana-medios-ayuda = Los medios del proyecto
editor-pestana-library = Library
editor-pestana-library-ayuda = Los archivos de la Library: se usan sin copiarlos
editor-pestana-efectos = Efectos
editor-pestana-efectos-ayuda = Transiciones y plantillas para arrastrar a la línea de tiempo
editor-pestana-titulos = Títulos
editor-pestana-titulos-ayuda = Títulos animados, rótulos y subtítulos
editor-pestana-estilos = Estilos
editor-pestana-estilos-ayuda = Los estilos visuales que puede seguir el proyecto
editor-pantalla-completa = Pantalla completa
editor-pantalla-completa-ayuda = Solo el video, a toda la pantalla (F11). Esc para salir. Ctrl + rueda hace zoom sobre la imagen.

## Playback

editor-grabando-sin-sonido = Mientras grabas, el proyecto no suena para que el micrófono no lo recoja
editor-audio-reiniciado = El audio se había trabado: se abrió de nuevo y sigue desde donde iba.
editor-audio-salida = El audio suena ahora por { $nombre }.
editor-audio-sin-salida = No hay ninguna salida de audio: conecta unos auriculares o altavoces y sonará sola.
editor-al-principio = Ir al principio
editor-reproducir-ayuda = Reproducir o pausar ({ $atajo })
editor-shuttle-adelante = ▶▶ { $velocidad }×
editor-shuttle-atras = ◀◀ { $velocidad }×
editor-shuttle-lento-adelante = ▶ ½×
editor-shuttle-lento-atras = ◀ ½×
editor-shuttle-ayuda = { $atras } va hacia atrás, { $parar } para y { $adelante } va hacia adelante; cada pulsación acelera. Se oye hasta { $maxima }×.
editor-shuttle-silencio = A más de { $maxima }× no hay sonido.
onda-medidor = Pico { $pico } · RMS { $rms }
onda-medidor-ayuda = Nivel de la reproducción, de −60 a 0 dBFS: la barra es el pico, la raya el RMS y la marca el pico de hace un momento
onda-satura = ● Satura
onda-satura-ayuda = La salida llegó a 0 dBFS: baja el volumen del clip o de la pista

## The page's top bar

editor-abrir = Abrir…
editor-nuevo = + Nuevo…
editor-dialogo-abrir = Abrir proyecto
editor-filtro-proyecto = Proyecto de tovel
editor-deshacer = ↶ Deshacer
editor-deshacer-ayuda = Deshacer: { $que } ({ $atajo })
editor-rehacer = ↷ Rehacer
editor-rehacer-ayuda = Rehacer: { $que } ({ $atajo })
editor-inspector = Inspector
editor-inspector-ayuda = Muestra u oculta los ajustes del clip elegido
notas-modo-ia = ✦ Modo IA
notas-modo-ia-ayuda-activo = Modo IA activo: deja notas para tu agente y recibe sus archivos. Clic para apagarlo.
notas-modo-ia-ayuda-inactivo = Clic para mostrar las notas para el agente y la bandeja
