# Commands that report on a project.

cli-nada = nada
cli-sin-nombre = (sin nombre)
cli-info-cabecera = { $nombre } · { $ancho }×{ $alto } · { $fps } fps · dura { $duracion }
cli-info-cabecera-audio = { $nombre } · solo audio · { $khz } kHz · dura { $duracion }
cli-info-estilo = Estilo: { $nombre } ({ $id }) · reglas: { $reglas }
cli-info-estilo-falta = Estilo: { $id } (no está en la Library ni en estilos/ junto al proyecto)
cli-info-toma-apagada = ⚠ Toma apagada: { $ruta } (1–4 kHz a { $medios } dB, 4–8 kHz a { $agudos } dB): le faltan los agudos, ¿micrófono de webcam? Avisa a la persona antes de editarla.
cli-info-medios = Medios:
cli-info-pista = Pista { $id } ({ $tipo }){ $marcas }:
cli-marca-silenciada = silenciada
cli-marca-oculta = oculta
cli-marca-bloqueada = bloqueada
cli-info-medio-desde = { $medio } desde { $desde }
cli-info-texto = texto «{ $texto }»
cli-info-plantilla = plantilla { $plantilla } ({ $campos })
cli-info-color = color { $color }
cli-info-fundidos = fundidos { $entrada }/{ $salida }
cli-info-eq = EQ { $graves }/{ $medios }/{ $agudos }
cli-info-paneo = paneo { $paneo }
cli-info-recorte = recorte { $recorte }
cli-info-bucle = en bucle cada { $largo } s
cli-info-desenfoque = desenfoque { $radio } px
cli-info-silenciado = silenciado
cli-info-grupo = grupo { $grupo }
cli-info-marcadores = Marcadores:

cli-se-ve = Se ve: { $lista }
cli-suena = Suena: { $lista }
cli-sin-problemas = Sin problemas
cli-medio-no-existe = medio { $id }: no existe { $ruta }
cli-transicion-no-compila = clip { $clip }: la transición «{ $transicion }» no compila ({ $error }); se dibuja otra en su lugar
cli-medio-no-es-archivo = medio { $id }: { $ruta } no es un archivo (es una carpeta, un dispositivo o una tubería)
cli-medio-no-abre = medio { $id }: { $ruta } no se abre como un medio de su tipo
cli-medio-cortado = medio { $id }: { $ruta } se acaba en { $corte }, antes que sus muestras: el archivo está cortado, como lo deja una copia que no terminó

cli-sin-marcadores = El proyecto no tiene marcadores
cli-capitulos-intro = Introducción
cli-capitulos-menos-de-tres = YouTube pide al menos 3 capítulos (hay { $n })
cli-capitulos-corto = «{ $nombre }» dura { $segundos } s: YouTube pide al menos 10 s por capítulo
cli-capitulos-guardados = Capítulos guardados en { $ruta }
cli-salida-pisa-proyecto = { $ruta } es el proyecto o uno de sus medios: elige otra --salida

cli-actividad-invalida = «{ $estado }» no vale: usa editando, esperando o libre
cli-actividad-editando = Marcado como «editando».
cli-actividad-esperando = Marcado como «esperando».
cli-actividad-libre = Marcado como «libre».
cli-estado-no-existe = No existe el proyecto { $ruta }
cli-imagen-campo-no-existe = clip { $clip }: la imagen del campo «{ $campo }» no existe: { $ruta }
cli-imagen-campo-no-es-archivo = clip { $clip }: la imagen del campo «{ $campo }» no es un archivo: { $ruta }
cli-imagen-campo-no-es-imagen = clip { $clip }: el campo «{ $campo }» no lleva a una imagen: { $ruta }
cli-imagen-campo-demasiado = clip { $clip }: la imagen del campo «{ $campo }» mide { $ancho }×{ $alto }, más de lo que se dibuja (8192×8192 píxeles): { $ruta }
