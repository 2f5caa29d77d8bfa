# Commands that change a project: undo labels, results and refusals.

cli-historial-agregar-clip = agregar clip
cli-historial-agregar-medios = agregar medios
cli-historial-agregar-pista = agregar pista
cli-historial-agregar-texto = agregar texto
cli-historial-agrupar = agrupar
cli-historial-ajustes-render = Ajustes de render
cli-historial-bucle = repetir en bucle
cli-historial-campos = campos
cli-historial-desagrupar = desagrupar
cli-historial-desenfoque = desenfocar
cli-historial-dividir = dividir
cli-historial-eq = ecualizador
cli-historial-estilo = elegir estilo
cli-historial-fundido = fundido
cli-historial-lienzo = convertir en video
cli-historial-lienzo-audio = pasar a solo audio
cli-historial-limpiar-voz = limpiar voz
cli-historial-marcador = marcador
cli-historial-mover = mover
cli-historial-normalizar = normalizar
cli-historial-paneo = paneo
cli-historial-plantilla = plantilla
cli-historial-procesar-voz = procesar voz
cli-historial-quitar = quitar
cli-historial-quitar-estilo = quitar estilo
cli-historial-quitar-marcador = quitar marcador
cli-historial-quitar-pista = Quitar pista
cli-historial-quitar-pistas-vacias = Quitar pistas vacías
cli-historial-quitar-tramo = quitar tramo
cli-historial-recortar = recortar
cli-historial-recorte = recortar bordes
cli-historial-reemplazar = reemplazar
cli-historial-reunir = reunir medios
cli-historial-silenciar = silenciar
cli-historial-subtitulos = subtítulos
cli-historial-transcribir = transcribir
cli-historial-transicion = transición
cli-historial-volumen = volumen

cli-nada-que-deshacer = no hay nada que deshacer
cli-deshecho = Deshecho: { $que }
cli-deshacer-otro-archivo = no se deshizo nada: las copias de { $carpeta } se hicieron para otro contenido de { $ruta } (el archivo se sustituyó o cambió fuera de tovel)
cli-carpeta-historial-invalida = { $carpeta }: no es una carpeta del historial (es un enlace o un archivo); no se guardó ni se borró nada
cli-invalido = el cambio dejaría el proyecto inválido: { $problemas }
cli-no-existe = no existe { $ruta }
cli-no-hay-clip = no hay un clip «{ $clip }»
cli-no-hay-medio = no hay un medio «{ $medio }»
cli-tiempo-invalido = tiempo «{ $tiempo }»: usa segundos (83.5) o mm:ss (1:23.5)
cli-tiempo-negativo = tiempo «{ $tiempo }» negativo
cli-numero-invalido = { $argumento }: «{ $valor }» no es un número finito
cli-campo-invalido = campo «{ $campo }»: usa clave=valor
cli-ya-existe = { $ruta } ya existe
cli-proyecto-creado = Proyecto creado: { $ruta }
cli-importar-ya-existe = { $ruta } ya existe: usa otra --salida o --reemplazar

cli-lienzo-audio-sin-fps = Un proyecto de solo audio no tiene cuadros por segundo: quita --fps.
cli-lienzo-invalido = lienzo «{ $lienzo }»: usa horizontal, vertical, cuadrado, 4k, ANCHOxALTO (p. ej. 1280x720) o audio
cli-lienzo-video = Ahora es un video de { $ancho }×{ $alto } a { $fps } fps.
cli-lienzo-audio = Ahora es de solo audio. Los clips de video siguen en sus pistas, pero no se ven ni se exportan.
cli-tipo-pista-invalido = tipo de pista «{ $tipo }»: usa video, superposicion o audio
cli-pista-creada = Pista { $pista } creada
cli-pista-quitada = Quité la pista { $pista }
cli-pistas-vacias-ninguna = No había pistas vacías que quitar
cli-pistas-vacias-quitadas = { $n ->
        [one] Quité 1 pista vacía: { $lista }
       *[other] Quité { $n } pistas vacías: { $lista }
    }
cli-ajustes-render = Se renderiza en { $salida } (calidad { $calidad }).
cli-ajustes-render-ninguno = Sin ajustes de render: «Renderizar» pregunta, y `tovel render` lo deja en MP4 junto al proyecto.
cli-ajustes-render-quitados = Ajustes de render borrados: «Renderizar» vuelve a preguntar.

cli-medios = Medios: { $ids }
cli-sin-duracion = no se sabe cuánto dura el archivo: indica --duracion
cli-clip-en = Clip { $id } en { $pista }: { $inicio }–{ $fin }
cli-color-invalido = color «{ $color }»: usa #rrggbb
cli-texto-en = Texto { $id } en { $pista }
cli-reemplazado = { $clip } ahora usa { $medio }: { $inicio }–{ $fin }
cli-movido = { $clip } → { $pista } en { $en }
cli-con-su-grupo = (con su grupo: { $clips })
cli-agrupado = Grupo { $grupo }: { $clips }
cli-desagrupado = Sueltos: { $clips }
cli-recortar-falta = indica --inicio, --fin o los dos
cli-dividido = { $clip } dividido; la segunda parte es { $nuevo }
cli-quitado = { $clip } quitado
cli-tramo-quitado = Tramo { $desde }–{ $hasta } quitado; dura { $duracion }

cli-fundido = { $clip }: entra en { $entrada } s, sale en { $salida } s
cli-eq-falta = Falta --graves, --medios o --agudos
cli-eq = { $clip }: graves { $graves }, medios { $medios }, agudos { $agudos }
cli-paneo = { $clip }: paneo { $paneo }
cli-paneo-centro = al centro
cli-paneo-izquierda = { $pct } % a la izquierda
cli-paneo-derecha = { $pct } % a la derecha
cli-silenciado = { $clip }: silenciado
cli-con-sonido = { $clip }: vuelve a sonar
cli-bucle = { $clip }: en bucle (cada { $largo } s)
cli-bucle-no = { $clip }: sin bucle
cli-desenfoque = { $clip }: desenfoque { $radio } px
cli-desenfoque-sin = { $clip }: nítido
cli-recorte-falta = Di qué borde recortar (--izquierda, --derecha, --arriba o --abajo, en %) o usa --quitar
cli-recorte = { $clip }: recorte { $recorte }
cli-recorte-sin = { $clip }: sin recorte
cli-recorte-izquierda = izq.
cli-recorte-derecha = der.
cli-recorte-arriba = arriba
cli-recorte-abajo = abajo
cli-marcador-creado = Marcador { $id } en { $en }
cli-marcador-quitado = Marcador { $id } quitado

cli-reunir-nada = Todos los medios ya están en la carpeta del proyecto.
cli-reunir-progreso = Copiando… { $pct } %
cli-reunir-error = { $n ->
    [one] Se copió 1 y falló: { $error }
   *[other] Se copiaron { $n } y falló: { $error }
}
cli-reunir-detenido = { $n ->
    [0] Detenido: no se terminó ninguna copia y el proyecto no cambió.
    [one] Detenido: el proyecto ya usa la copia terminada; vuelve a ejecutar «tovel reunir» para el resto.
   *[other] Detenido: el proyecto ya usa las { $n } copias terminadas; vuelve a ejecutar «tovel reunir» para el resto.
}
cli-reunido = { $n ->
    [one] 1 medio en { $carpeta }/; el proyecto ya usa la copia:
   *[other] { $n } medios en { $carpeta }/; el proyecto ya usa las copias:
}
cli-reunir-falta = no está el archivo de { $medio }
cli-reunir-ajeno = no se copia { $medio }: no es un archivo de medios de su tipo
