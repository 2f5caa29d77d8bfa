# Commands that report on a project.

cli-nada = nothing
cli-sin-nombre = (untitled)
cli-info-cabecera = { $nombre } · { $ancho }×{ $alto } · { $fps } fps · lasts { $duracion }
cli-info-cabecera-audio = { $nombre } · audio only · { $khz } kHz · lasts { $duracion }
cli-info-estilo = Style: { $nombre } ({ $id }) · rules: { $reglas }
cli-info-estilo-falta = Style: { $id } (not in the Library or in estilos/ next to the project)
cli-info-toma-apagada = ⚠ Muffled take: { $ruta } (1–4 kHz at { $medios } dB, 4–8 kHz at { $agudos } dB): it lacks treble, a webcam microphone? Tell the person before editing it.
cli-info-medios = Media:
cli-info-pista = Track { $id } ({ $tipo }){ $marcas }:
cli-marca-silenciada = muted
cli-marca-oculta = hidden
cli-marca-bloqueada = locked
cli-info-medio-desde = { $medio } from { $desde }
cli-info-texto = text “{ $texto }”
cli-info-plantilla = template { $plantilla } ({ $campos })
cli-info-color = color { $color }
cli-info-fundidos = fades { $entrada }/{ $salida }
cli-info-eq = EQ { $graves }/{ $medios }/{ $agudos }
cli-info-paneo = pan { $paneo }
cli-info-recorte = crop { $recorte }
cli-info-bucle = looping every { $largo } s
cli-info-desenfoque = blur { $radio } px
cli-info-silenciado = muted
cli-info-grupo = group { $grupo }
cli-info-marcadores = Markers:

cli-se-ve = Seen: { $lista }
cli-suena = Heard: { $lista }
cli-sin-problemas = No problems
cli-medio-no-existe = medium { $id }: { $ruta } does not exist
cli-transicion-no-compila = clip { $clip }: transition “{ $transicion }” does not compile ({ $error }); another is drawn in its place
cli-medio-no-es-archivo = medium { $id }: { $ruta } is not a file (it is a folder, a device or a pipe)
cli-medio-no-abre = medium { $id }: { $ruta } does not open as media of its kind
cli-medio-cortado = medium { $id }: { $ruta } ends at { $corte }, before its samples do: the file is cut short, as a copy that did not finish leaves it

cli-sin-marcadores = The project has no markers
cli-capitulos-intro = Introduction
cli-capitulos-menos-de-tres = YouTube asks for at least 3 chapters (there are { $n })
cli-capitulos-corto = “{ $nombre }” lasts { $segundos } s: YouTube asks for at least 10 s per chapter
cli-capitulos-guardados = Chapters saved to { $ruta }
cli-salida-pisa-proyecto = { $ruta } is the project or one of its media: choose another --salida

cli-actividad-invalida = “{ $estado }” is not valid: use editando, esperando or libre
cli-actividad-editando = Marked as “editando” (editing).
cli-actividad-esperando = Marked as “esperando” (waiting).
cli-actividad-libre = Marked as “libre” (idle).
cli-estado-no-existe = The project { $ruta } does not exist
cli-imagen-campo-no-existe = clip { $clip }: the picture of the field “{ $campo }” does not exist: { $ruta }
cli-imagen-campo-no-es-archivo = clip { $clip }: the picture of the field “{ $campo }” is not a file: { $ruta }
cli-imagen-campo-no-es-imagen = clip { $clip }: the field “{ $campo }” does not lead to a picture: { $ruta }
cli-imagen-campo-demasiado = clip { $clip }: the picture of the field “{ $campo }” is { $ancho }×{ $alto }, more than can be drawn (8192×8192 pixels): { $ruta }
