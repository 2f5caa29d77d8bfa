## The corner box

linea-ajustar = Ajustar
linea-ajustar-ayuda = Que quepa todo el proyecto ({ $atajo })
linea-cuchilla = Cuchilla
linea-cuchilla-ayuda = Con la cuchilla, un clic en un clip lo corta ahí; con Alt, solo ese clip y no su grupo. { $tecla } la pone y la quita; Esc también la quita.
linea-dividir = Dividir
linea-dividir-ayuda = Corta en el cursor los clips elegidos o, si no hay, todos los que cruza ({ $tecla }). Hacer clic en un clip también lleva el cursor ahí.

## Tracks

linea-sin-pistas = El proyecto no tiene pistas
linea-pista-video = Video
linea-pista-superposicion = Superposición
linea-pista-audio = Audio
linea-pista-nueva = Pista de { $tipo }
linea-pista-nueva-ayuda = Añadir una pista vacía
linea-pista-quitar = Quitar esta pista
linea-pista-quitar-no = Solo se quita una pista vacía, sin bloquear y que no sea la única de su tipo
linea-pistas-vacias-quitar = { $n ->
    [one] Quitar la pista vacía
   *[other] Quitar las { $n } pistas vacías
}
linea-pistas-vacias-ayuda = Las pistas sin clips. Quedan las bloqueadas y una de cada tipo.
linea-bloquear-la-pista = Bloquear la pista
linea-desbloquear-la-pista = Desbloquear la pista
linea-ocultar-la-pista = Ocultar la pista
linea-mostrar-la-pista = Mostrar la pista
linea-silenciar-la-pista = Silenciar la pista
linea-activar-el-sonido = Activar el sonido

## Clips and transitions

linea-clip-tramo = { $inicio } → { $fin } ({ $duracion } s)
linea-clip-volumen = Volumen: { $db } dB
linea-clip-fundidos = Fundidos: { $entrada } s de entrada, { $salida } s de salida
linea-clip-silenciado = Silenciado
linea-clip-eq-paneo = Con ecualizador o paneo (Inspector)
linea-clip-tiradores-fundido = Arrastra los cuadraditos de arriba para los fundidos
linea-clip-transicion = Transición: { $tipo } ({ $duracion } s)
linea-clip-grupo = En el grupo { $grupo } ({ $n ->
    [one] 1 clip
   *[other] { $n } clips
}) · Alt+clic elige solo este
linea-transicion-duracion = { $duracion } s
linea-transicion-ayuda = Clic: elegir · borde derecho: duración · Supr: quitar · clic derecho: cambiar
linea-agrupado = Grupo { $grupo }: { $n ->
    [one] 1 clip
   *[other] { $n } clips juntos
}
linea-reemplazar = Reemplazar
onda-calculando = Calculando la onda…

## The clip menu

linea-menu-editar-con-ia = ✨ Editar con IA…
linea-menu-editar-con-ia-ayuda = Escribe qué cambiar en este trozo: la nota lleva el clip, su tramo y su archivo
linea-menu-dividir-aqui = Dividir aquí
linea-menu-dividir-aqui-ayuda = Corta el clip, con su grupo, donde hiciste clic
linea-menu-agrupar = Agrupar
linea-menu-desagrupar = Desagrupar
linea-menu-transicion = Transición
linea-menu-sin-transicion = Sin transición
linea-menu-cambiar-transicion = Cambiar
linea-menu-quitar-transicion = Quitar transición
linea-menu-cambiar-audio = Cambiar audio…
linea-menu-cambiar-audio-ayuda = Prueba otros archivos de audio en el sitio de este clip
linea-menu-quitar = Quitar

## Markers

linea-marcador-anadido = Marcador { $id } añadido (M otra vez para editarlo)
linea-sin-mas-marcadores = No hay más marcadores en esa dirección
linea-marcador-editar = Editar marcador…
linea-marcador-anadir-aqui = Añadir marcador aquí
linea-capitulos-copiar = Copiar capítulos para YouTube
linea-marcador-titulo = Marcador
linea-marcador-nombre = Nombre (con nombre es un capítulo de YouTube)
linea-marcador-nota = Nota
linea-marcador-duracion = Tramo:
linea-marcador-ayuda = 0 s es un punto; con más, marca un tramo desde aquí.
linea-marcador-guardar = Guardar
linea-marcador-quitar = Quitar
linea-marcador-cerrar = Cerrar
linea-marcador-sin-nombre = Sin nombre
linea-marcador-pista = Doble clic: editar · clic derecho: más

## Undo steps

linea-rehecho = Rehecho: { $que }
linea-deshecho = Deshecho: { $que }
linea-nada-que-rehacer = Nada que rehacer
linea-nada-que-deshacer = Nada que deshacer
linea-op-mover-clip = Mover clip
linea-op-mover-clips = Mover clips
linea-op-recortar-clip = Recortar clip
linea-op-anadir-clip = Añadir clip
linea-op-reemplazar-clip = Reemplazar clip
linea-op-duracion-transicion = Duración de la transición
linea-op-fundido = Cambiar el fundido
linea-op-quitar = Quitar
linea-op-quitar-cerrar = Quitar y cerrar el hueco
linea-op-dividir = Dividir en el cursor
linea-op-agrupar = Agrupar clips
linea-op-desagrupar = Desagrupar clips
linea-op-marcador = Marcador
linea-op-quitar-marcador = Quitar marcador
linea-op-transicion = Transición
linea-op-quitar-transicion = Quitar transición
linea-op-agregar-pista = Agregar pista
linea-op-quitar-pista = Quitar pista
linea-op-quitar-pistas-vacias = Quitar pistas vacías
linea-op-bloquear-pista = Bloquear pista
linea-op-desbloquear-pista = Desbloquear pista
linea-op-ocultar-pista = Ocultar pista
linea-op-mostrar-pista = Mostrar pista
linea-op-silenciar-pista = Silenciar pista
linea-op-activar-sonido = Activar sonido de pista
editor-op-reemplazar-clip = Reemplazar clip
catalogo-op-insertar = Insertar plantilla
catalogo-op-transicion = Transición

## Refusals

linea-error-no-hay-clip = no hay un clip «{ $clip }»
linea-error-no-hay-pista = no hay una pista «{ $pista }»
linea-error-no-hay-medio = no hay un medio «{ $medio }»
linea-error-pista-bloqueada = la pista «{ $pista }» está bloqueada
linea-error-sin-pista-para-medio = no hay una pista donde poner el medio «{ $medio }»
linea-error-sin-pista-audio = no hay ninguna pista de audio
linea-error-sin-pista-video = no hay ninguna pista de video
linea-error-sin-seleccion = no hay clips seleccionados
linea-error-nada-bajo-cursor = no hay ningún clip bajo el cursor
linea-error-agrupar-pocos = para agrupar hay que elegir al menos dos clips
linea-error-sin-grupo = ningún clip elegido está en un grupo
linea-error-sin-transicion = «{ $clip }» no tiene transición

## Templates and transitions dropped on the timeline

catalogo-insertada = { $plantilla } en { $pista }. Edita sus campos arriba, en { $pestana }
catalogo-insertada-pista-nueva = { $plantilla } en { $pista } (pista nueva). Edita sus campos arriba, en { $pestana }
catalogo-transicion-aplicada = { $tipo } de { $segundos } s al inicio de { $clip }
catalogo-soltar-entre = { $transicion } entre «{ $antes }» y «{ $despues }»
catalogo-soltar-inicio = { $transicion } al inicio de «{ $clip }»
catalogo-sueltala = Suéltala sobre un corte o sobre un clip
catalogo-soltar-error = Suelta la transición sobre un corte o sobre un clip de video o de superposición
catalogo-ira-pista-nueva = { $plantilla }: irá a una pista de superposición nueva
