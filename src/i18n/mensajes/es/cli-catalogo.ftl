## Templates and transitions

cli-catalogo-transiciones = Transiciones (tovel transicion <proyecto> <clip> <id>):
cli-catalogo-plantillas = Plantillas (tovel plantilla <proyecto> <id> --en T --campo clave=valor):
cli-catalogo-no-se-pudo-leer = No se pudo leer:
cli-catalogo-no-compila = no compila: { $error }
cli-transicion = { $clip }: { $tipo } de { $duracion } s
cli-sin-transicion = { $clip }: sin transición
cli-plantilla-no-hay = no hay una plantilla «{ $id }»; hay: { $hay }
cli-plantilla-en = { $nombre } { $clip } en { $pista }{ $nueva }: { $inicio }–{ $fin }
cli-pista-nueva = (pista nueva)
cli-no-es-plantilla = el clip «{ $clip }» no es de una plantilla

## Styles

cli-estilos-vacio = No hay estilos instalados. Se buscan en: { $carpetas }
cli-estilos-en-uso = en uso
cli-estilos-reglas = reglas: { $ruta }
cli-estilos-sin-reglas = sin reglas (ESTILO.md)
cli-estilo-falta-id = Falta el id del estilo (o «quitar»)
cli-estilo-no-hay = No hay un estilo «{ $id }». Hay: { $hay }
cli-estilo-puesto = Estilo del proyecto: { $nombre } ({ $id }). Antes de generar assets, lee sus reglas: { $reglas }
cli-estilo-quitado = El proyecto ya no tiene estilo
cli-estilo-importar-sin-library = No hay ninguna carpeta de Library: indica una carpeta con --destino
cli-estilo-importado = Estilo «{ $nombre }» ({ $id }) importado en { $carpeta }
cli-estilo-importado-detalle = { $escenas ->
    [one] 1 escena
   *[other] { $escenas } escenas
} · { $tramos ->
    [one] 1 tramo de estructura
   *[other] { $tramos } tramos de estructura
} · demo: { $demo }

## Music

cli-musica-vacia = No hay música que coincida (mp3, wav, flac, ogg, m4a, aac u opus en la Library).
cli-musica-etiquetas = Etiquetas en uso: { $etiquetas }
cli-musica-no-es-audio = { $ruta } no es música (mp3, wav, flac, ogg, m4a, aac u opus)
cli-musica-falta = indica qué cambiar: --favorita, --no-favorita, --etiquetas o --descripcion
cli-musica-etiquetada = { $nombre }: ficha guardada ({ $etiquetas })
