## Templates and transitions

cli-catalogo-transiciones = Transitions (tovel transicion <project> <clip> <id>):
cli-catalogo-plantillas = Templates (tovel plantilla <project> <id> --en T --campo key=value):
cli-catalogo-no-se-pudo-leer = Could not read:
cli-catalogo-no-compila = does not compile: { $error }
cli-transicion = { $clip }: { $tipo } of { $duracion } s
cli-sin-transicion = { $clip }: no transition
cli-plantilla-no-hay = there is no template “{ $id }”; available: { $hay }
cli-plantilla-en = { $nombre } { $clip } on { $pista }{ $nueva }: { $inicio }–{ $fin }
cli-pista-nueva = (new track)
cli-no-es-plantilla = clip “{ $clip }” is not a template clip

## Styles

cli-estilos-vacio = No styles are installed. They are looked for in: { $carpetas }
cli-estilos-en-uso = in use
cli-estilos-reglas = rules: { $ruta }
cli-estilos-sin-reglas = no rules (ESTILO.md)
cli-estilo-falta-id = The style's id is missing (or “quitar”)
cli-estilo-no-hay = There is no style “{ $id }”. Available: { $hay }
cli-estilo-puesto = Project style: { $nombre } ({ $id }). Before making assets, read its rules: { $reglas }
cli-estilo-quitado = The project no longer has a style
cli-estilo-importar-sin-library = There is no Library folder: name a folder with --destino
cli-estilo-importado = Style “{ $nombre }” ({ $id }) imported into { $carpeta }
cli-estilo-importado-detalle = { $escenas ->
    [one] 1 scene
   *[other] { $escenas } scenes
} · { $tramos ->
    [one] 1 structure section
   *[other] { $tramos } structure sections
} · demo: { $demo }

## Music

cli-musica-vacia = No music matches (mp3, wav, flac, ogg, m4a, aac or opus in the Library).
cli-musica-etiquetas = Tags in use: { $etiquetas }
cli-musica-no-es-audio = { $ruta } is not music (mp3, wav, flac, ogg, m4a, aac or opus)
cli-musica-falta = say what to change: --favorita, --no-favorita, --etiquetas or --descripcion
cli-musica-etiquetada = { $nombre }: notes saved ({ $etiquetas })
