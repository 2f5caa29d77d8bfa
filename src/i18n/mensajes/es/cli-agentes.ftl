# The commands cola, estado and proyectos.

cli-cola-sin-pendientes = No hay notas pendientes.
cli-cola-no-existe = no existe la nota { $id }
cli-cola-estado-invalido = estado «{ $estado }»: usa { $estados }
cli-cola-adjuntos = adjuntos: { $lista }
cli-cola-enlaces = enlaces: { $lista }
cli-cola-avisar-vacio = El aviso no puede ir vacío
cli-cola-avisado = Aviso enviado: la app lo enseña como notificación

cli-estado-app-cerrada = La app no está abierta.
cli-estado-app-sin-proyecto = La app está abierta (pid { $pid }) sin ningún proyecto en el Editor.
cli-estado-app-editando = La app está editando «{ $nombre }» (pid { $pid }).
cli-estado-abierto = «{ $nombre }» está abierto en la app (pid { $pid }).
cli-estado-no-abierto = «{ $nombre }» no está abierto en la app.
cli-estado-cursor = cursor en { $tiempo }
cli-estado-reproduciendo = reproduciendo
cli-estado-grabando = grabando una toma
cli-estado-seleccion = elegidos: { $clips }
cli-estado-modificado = Guardado por última vez { $hace }.
cli-estado-sin-tareas = No se está renderizando nada.
cli-estado-en-curso = En curso:
cli-estado-actividades = Agentes trabajando:
cli-estado-actividad = Agente: { $actividad }
cli-estado-ultimos-renders = Últimos renders:
cli-estado-ultimo-render = Último render: { $render }
cli-estado-notas = { $n ->
    [one] { $n } nota pendiente en la cola: { $ids }
   *[other] { $n } notas pendientes en la cola: { $ids }
}
cli-estado-tarea-render = render del video { $pct } %
cli-estado-tarea-render-audio = render del audio { $pct } %
cli-estado-tarea-voz = procesando la voz { $pct } %
cli-estado-empezo = empezó { $hace }
cli-estado-render-hecho = terminado
cli-estado-render-cancelado = cancelado
cli-estado-render-error = falló

cli-hace-segundos = hace { $n } s
cli-hace-minutos = hace { $n } min
cli-hace-horas = hace { $n } h
cli-hace-dias = { $n ->
    [one] hace { $n } día
   *[other] hace { $n } días
}

cli-proyectos-ninguno = No hay proyectos en { $carpeta } ni abiertos en la app.
cli-proyectos-solo-audio = solo audio
cli-proyectos-clips = { $n ->
    [one] { $n } clip
   *[other] { $n } clips
}
cli-proyectos-no-se-lee = no se puede leer: { $error }
cli-proyectos-modificado = modificado { $hace }
cli-proyectos-abierto = abierto en la app
cli-proyectos-en-curso = { $tipo } { $pct } %
agentes-guia-propia = { $guia } tiene cambios tuyos y se ha dejado como estaba; la guía de esta versión está en { $nueva }.
