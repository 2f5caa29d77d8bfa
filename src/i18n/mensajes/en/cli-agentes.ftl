# The commands cola, estado and proyectos.

cli-cola-sin-pendientes = There are no pending notes.
cli-cola-no-existe = there is no note { $id }
cli-cola-estado-invalido = state “{ $estado }”: use { $estados }
cli-cola-adjuntos = attachments: { $lista }
cli-cola-enlaces = links: { $lista }
cli-cola-avisar-vacio = The notice cannot be empty
cli-cola-avisado = Notice sent: the app shows it as a notification

cli-estado-app-cerrada = The app is not open.
cli-estado-app-sin-proyecto = The app is open (pid { $pid }) with no project in the Editor.
cli-estado-app-editando = The app is editing “{ $nombre }” (pid { $pid }).
cli-estado-abierto = “{ $nombre }” is open in the app (pid { $pid }).
cli-estado-no-abierto = “{ $nombre }” is not open in the app.
cli-estado-cursor = playhead at { $tiempo }
cli-estado-reproduciendo = playing
cli-estado-grabando = recording a take
cli-estado-seleccion = selected: { $clips }
cli-estado-modificado = Last saved { $hace }.
cli-estado-sin-tareas = Nothing is being rendered.
cli-estado-en-curso = In progress:
cli-estado-actividades = Agents at work:
cli-estado-actividad = Agent: { $actividad }
cli-estado-ultimos-renders = Latest renders:
cli-estado-ultimo-render = Latest render: { $render }
cli-estado-notas = { $n ->
    [one] { $n } pending note in the queue: { $ids }
   *[other] { $n } pending notes in the queue: { $ids }
}
cli-estado-tarea-render = video render { $pct } %
cli-estado-tarea-render-audio = audio render { $pct } %
cli-estado-tarea-voz = processing the voice { $pct } %
cli-estado-empezo = started { $hace }
cli-estado-render-hecho = finished
cli-estado-render-cancelado = cancelled
cli-estado-render-error = failed

cli-hace-segundos = { $n } s ago
cli-hace-minutos = { $n } min ago
cli-hace-horas = { $n } h ago
cli-hace-dias = { $n ->
    [one] { $n } day ago
   *[other] { $n } days ago
}

cli-proyectos-ninguno = There are no projects in { $carpeta } or open in the app.
cli-proyectos-solo-audio = audio only
cli-proyectos-clips = { $n ->
    [one] { $n } clip
   *[other] { $n } clips
}
cli-proyectos-no-se-lee = cannot be read: { $error }
cli-proyectos-modificado = modified { $hace }
cli-proyectos-abierto = open in the app
cli-proyectos-en-curso = { $tipo } { $pct } %
agentes-guia-propia = { $guia } has changes of yours and was left as it was; this version's guide is at { $nueva }.
