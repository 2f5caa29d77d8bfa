## The window's top bar

app-pestana-proyectos = Proyectos
app-pestana-editor-de = Editor · { $nombre }
app-pestana-biblioteca = Biblioteca
app-pestana-skills = Skills
app-pestana-ajustes = Ajustes
app-pestana-ayuda = Ayuda
app-nuevo = + Nuevo
app-nuevo-ayuda = Empieza un proyecto: grábalo ahora o parte de un archivo
app-conectar-agente = Conectar agente
app-conectar-agente-ayuda = Deja que tu agente de código lea y edite tus proyectos
app-cola-pendientes = { $n ->
    [0] cola al día
   *[other] { $n } en cola
}
app-cola-ayuda =
    { $ruta }
    Clic para mostrarla en la carpeta
app-suelta-adjuntar = Suelta para adjuntarlo a lo que estás escribiendo
app-suelta-importar = Suelta para importarlo al proyecto
app-suelta-proyecto = Suelta un proyecto, una carpeta o una grabación

## A link to a project that is not here

app-nube-titulo = Proyecto en la nube
app-nube-pronto = Este enlace nombra un proyecto que no está en este equipo, y tovel todavía no abre proyectos de la nube.
app-nube-proyecto = Proyecto: { $id }
app-nube-mientras = Mientras tanto, descarga su carpeta y suéltala en esta ventana.
app-cerrar = Cerrar
app-sin-dialogo = No se pudo mostrar el diálogo de archivos. Hace falta xdg-desktop-portal o zenity.
app-uso =
    Uso: tovel-app [RUTA]

    Abre el editor de tovel. RUTA puede ser un proyecto (.tovel), una carpeta, una grabación o un enlace tovel:.

      -h, --help     Muestra esta ayuda.
      -V, --version  Muestra la versión.
app-ajustes-sin-guardar = No se pudieron guardar los ajustes ({ $error }): valen hasta que cierres tovel.
