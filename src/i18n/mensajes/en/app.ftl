## The window's top bar

app-pestana-proyectos = Projects
app-pestana-editor-de = Editor · { $nombre }
app-pestana-biblioteca = Library
app-pestana-skills = Skills
app-pestana-ajustes = Settings
app-pestana-ayuda = Help
app-nuevo = + New
app-nuevo-ayuda = Start a project: record it now or begin with a file
app-conectar-agente = Connect agent
app-conectar-agente-ayuda = Let your coding agent read and edit your projects
app-cola-pendientes = { $n ->
    [0] queue is clear
   *[other] { $n } in queue
}
app-cola-ayuda =
    { $ruta }
    Click to show it in its folder
app-suelta-adjuntar = Drop to attach it to what you are writing
app-suelta-importar = Drop to import it into the project
app-suelta-proyecto = Drop a project, a folder or a recording

## A link to a project that is not here

app-nube-titulo = Cloud project
app-nube-pronto = This link names a project that is not on this computer, and tovel does not open cloud projects yet.
app-nube-proyecto = Project: { $id }
app-nube-mientras = In the meantime, download its folder and drop it on this window.
app-cerrar = Close
app-sin-dialogo = The file dialog could not be shown. It needs xdg-desktop-portal or zenity.
app-uso =
    Usage: tovel-app [PATH]

    Opens the tovel editor. PATH may be a project (.tovel), a folder, a recording or a tovel: link.

      -h, --help     Shows this help.
      -V, --version  Shows the version.
app-ajustes-sin-guardar = The settings could not be saved ({ $error }): they hold until you close tovel.
