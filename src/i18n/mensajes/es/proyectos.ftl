## The page

editor-vacio = Abre un proyecto o crea uno nuevo
editor-vacio-arrastrar = También puedes arrastrar un archivo { $extension } a la ventana
editor-abrir-proyecto = Abrir proyecto…
editor-proyecto-nuevo = + Proyecto nuevo…
proyectos-elige = Elige un proyecto o crea uno nuevo.
proyectos-continuar = ▶  Continuar «{ $nombre }»
proyectos-ver-lista = Ver como lista
proyectos-ver-tarjetas = Ver como tarjetas
proyectos-nuevo-proyecto = + Nuevo proyecto
proyectos-buscar = Buscar proyecto…
proyectos-volver-a-buscar = Volver a buscar
proyectos-buscando = Buscando proyectos…
proyectos-cuantos = { $n ->
    [one] { $n } proyecto en { $carpeta }
   *[other] { $n } proyectos en { $carpeta }
}

## Cards

proyectos-sin-video = sin video todavía
proyectos-versiones = { $n ->
    [one] { $n } versión
   *[other] { $n } versiones
}
proyectos-ahora = ahora
proyectos-hace-min = hace { $n } min
proyectos-hace-h = hace { $n } h
proyectos-ayer = ayer
proyectos-hace-dias = { $n ->
    [one] hace 1 día
   *[other] hace { $n } días
}
proyectos-agente-pregunta = Espera tu respuesta
proyectos-agente-trabajando = Editando…
proyectos-agente-renderizando = Renderizando { $pct } %
proyectos-agente-voz = Procesando la voz…
proyectos-agente-esperando = Esperando…
proyectos-agente-error = { $n } con error
proyectos-agente-hecho = Todo hecho
proyectos-en-cola = { $n } en cola
proyectos-tarjeta-ayuda =
    { $carpeta }
    Doble clic para abrir, clic derecho para más
proyectos-abrir = ▶ Abrir
proyectos-abrir-carpeta = Abrir carpeta
proyectos-quitar-de-la-lista = Quitar de la lista
proyectos-quitar-ayuda = No borra nada del disco

## A project's detail

proyectos-encargo-inicial = Encargo inicial
proyectos-agente-dijo = Agente: { $detalle }
proyectos-tu-respuesta = Tú: { $texto }
proyectos-videos = Videos ({ $n })
proyectos-sin-videos = Todavía no hay video. Cuando el agente lo renderice, aparece aquí.
proyectos-ultimo = último
proyectos-notas-sin-terminar = Notas sin terminar ({ $n })
proyectos-pedido-titulo = Pedido al agente sobre este proyecto
proyectos-pedido-ejemplo = Por ejemplo: saca un Short con el mejor minuto
proyectos-pedido-enviar = Encolar el pedido
proyectos-pedido-encolado = Pedido encolado

## Deleting

proyectos-eliminar = Eliminar…
proyectos-eliminar-ayuda = Mueve la carpeta entera a la Papelera
proyectos-eliminar-titulo = ¿Mover «{ $nombre }» a la Papelera?
proyectos-eliminar-contando = Contando archivos…
proyectos-eliminar-contenido = { $n ->
    [one] { $n } archivo · { $tam }
   *[other] { $n } archivos · { $tam }
}
proyectos-eliminar-explica = Se va la carpeta entera, con todo lo que tiene. No se borra para siempre: puedes recuperarla desde la Papelera.
proyectos-eliminar-mover = Mover a la Papelera
proyectos-eliminar-moviendo = Moviendo «{ $nombre }» a la Papelera…
proyectos-eliminar-hecho = «{ $nombre }» está en la Papelera
proyectos-eliminar-error = No se pudo mover «{ $nombre }» a la Papelera: { $error }
proyectos-eliminar-abierto-editor = Está abierto en el Editor. Abre otro proyecto allí y vuelve a intentarlo.
proyectos-eliminar-ocupado = Espera a que termine de moverse el otro proyecto.
proyectos-protegida-raiz = Es la raíz de un disco (o no es una ruta completa): no se elimina desde aquí.
proyectos-protegida-proyectos = Es la carpeta de proyectos, o la contiene: no se elimina desde aquí.
proyectos-protegida-datos = Es la carpeta de datos de tovel, la contiene o está dentro de ella: no se elimina desde aquí.
proyectos-protegida-biblioteca = Es una carpeta de la Biblioteca, o la contiene: no se elimina desde aquí.
proyectos-protegida-sistema = Es una carpeta del sistema (tu usuario, Escritorio, Documentos, Videos…) o la contiene: no se elimina desde aquí.

## New project

proyectos-nuevo-titulo = Nuevo proyecto
proyectos-nuevo-con = Con { $archivo } en la línea de tiempo
proyectos-nuevo-sin-archivo = Crear sin este archivo
proyectos-nombre = Nombre
proyectos-nombre-ejemplo = Mi próximo video
proyectos-formato = Formato
proyectos-formato-horizontal = Horizontal
proyectos-formato-horizontal-uso = YouTube
proyectos-formato-vertical = Vertical
proyectos-formato-vertical-uso = Shorts · Reels
proyectos-formato-cuadrado = Cuadrado
proyectos-formato-cuadrado-uso = Instagram
proyectos-formato-4k = 4K
proyectos-formato-4k-uso = YouTube en 4K
proyectos-formato-audio = Solo audio
proyectos-formato-audio-uso = Podcast · voz
proyectos-formato-audio-medida = sin lienzo
proyectos-formato-audio-ayuda = Para grabar y limpiar tu voz. Después puedes convertirlo en video.
proyectos-fps = Cuadros por segundo
proyectos-ubicacion = Ubicación
proyectos-elegir = Elegir…
proyectos-carpeta-dialogo = Carpeta del proyecto
proyectos-carpeta-ayuda = Si la dejas vacía, se crea una con su nombre en tu carpeta de proyectos.
proyectos-tomas-a = Las tomas
proyectos-tomas-local = Solo en este equipo
proyectos-tomas-ayuda = Si eliges una pieza, cada toma se sube sola a ella y su guion pasa al teleprompter.
proyectos-tomas-sin-fuentes = Para subirlas a una pieza, abre antes la pestaña de una fuente remota en Proyectos.
proyectos-con-ia = Con IA (opcional)
proyectos-con-ia-activar = Encargar el montaje al agente
proyectos-tipo = Tipo
proyectos-tipo-short = Short
proyectos-tipo-largo = Video largo
proyectos-tipo-revision = Revisar video de un editor
proyectos-video-editor = Video del editor
proyectos-grabacion = Grabación (voz o video sin editar)
proyectos-grabacion-ayuda = Arrástrala a la ventana o pega su ruta
proyectos-no-existe = No existe ese archivo
proyectos-original = El original no se mueve ni se modifica.
proyectos-ficha = Enlace a la ficha del proyecto (opcional)
proyectos-indicaciones = Indicaciones (opcional)
proyectos-indicaciones-ayuda = El tono, la música, qué quitar, qué destacar…
proyectos-esperar = Que el agente me muestre el plan antes de editar
proyectos-crear-ayuda = El encargo queda en la cola hasta que el agente lo tome.
proyectos-crear = Crear y encargar al agente
proyectos-crear-simple = Crear
proyectos-cancelar = Cancelar
proyectos-nuevo-ayuda = Se crea vacío y se abre en el Editor. Después arrastras tus videos, audios e imágenes.
proyectos-falta-nombre = Falta el nombre
proyectos-falta-grabacion = Falta la grabación (arrástrala a la ventana)
proyectos-carpeta-ocupada = Ya hay una carpeta con ese nombre y no está vacía
proyectos-montaje-existe = Esa carpeta ya tiene un proyecto con ese nombre
proyectos-no-crea-carpeta = No se pudo crear la carpeta: { $error }

## Importing from the long-video engine

editor-importar-motor = Importar del motor…
editor-importar-motor-ayuda = Un video del motor de videos largos: cada escena, la música y la voz como clips que puedes mover
editor-importar-motor-ayuda-corta = Un video del motor de videos largos: escenas, música y voz como clips
editor-dialogo-motor = Carpeta del video del motor (la que tiene video-src)
editor-importando = Importando del motor…
editor-importado = Importado: { $resumen }
editor-error-importar = No se pudo importar: { $error }
