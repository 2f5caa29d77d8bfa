catalogo-transiciones = Transitions
catalogo-plantillas = Templates
catalogo-recargar = Reload
catalogo-recargar-ayuda = Reads the templates and transitions of the Library and the project again
catalogo-error-leer = Could not read { $error }

catalogo-elige-clip = On the timeline, select a transition (the block over a cut) or a video or overlay clip to change its transition.
catalogo-transicion-de = Transition into “{ $clip }”
catalogo-transicion-elegida-entre = Transition between “{ $antes }” and “{ $despues }”
catalogo-transicion-elegida-inicio = Transition at the start of “{ $clip }”
catalogo-transicion-actual = { $transicion } · { $segundos } s
catalogo-sin-transicion = No transition
catalogo-quitar-transicion = Remove transition
catalogo-transicion-quitada = Transition removed
catalogo-duracion = Duration
catalogo-transiciones-ayuda = Drag one onto a cut, or click it to put it on what is selected.
catalogo-stinger = Stinger · { $segundos } s
catalogo-no-compila = Does not compile
catalogo-no-compila-ayuda = The shader does not compile: { $error }. Another transition is drawn in its place.
catalogo-stinger-ayuda = Stinger: a video over the cut. The change of clip is hidden behind it, and it lasts as long as the video.

catalogo-plantillas-ayuda = “Insert at playhead” puts it on a free overlay track; you can also drag it onto the timeline.
catalogo-insertar = Insert at playhead
catalogo-plantilla-ayuda =
    Fields: { $campos }
    Double-click: insert at playhead
catalogo-plantilla-falta = The template “{ $plantilla }” is not in the catalogue: it is drawn as text.
catalogo-sin-imagen = No image
catalogo-elegir = Choose…
catalogo-elegir-imagen = Choose an image
catalogo-filtro-imagen = Image
catalogo-color-ayuda = #rrggbb or {"{"}acento{"}"}
catalogo-token = Token
catalogo-op-editar-campos = Edit fields
catalogo-campos-cambiados = { $plantilla }: fields changed

titulos-ayuda = Hover to see it animated. Drag it onto the timeline or double-click to put it at the playhead; select it to edit its texts up here.
titulos-todos = All
titulos-cat-titulo = Basic
titulos-cat-apertura = Openers
titulos-cat-tercio-inferior = Lower thirds
titulos-cat-subtitulo = Captions
titulos-cat-llamada = Callouts
titulos-cat-redes = Social
titulos-cat-creditos = Credits
