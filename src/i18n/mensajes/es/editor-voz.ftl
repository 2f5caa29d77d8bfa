# The editor's voice tools: processing, comparing and cleaning up.

editor-procesar-voz = 🎙 Procesar voz
editor-voz-ayuda = Quita el ruido, ecualiza, comprime y nivela la voz del clip en un archivo nuevo; el original no cambia
editor-voz-ayuda-sin-clip = Elige un clip de audio (una toma) en la línea de tiempo
editor-voz-reemplazando = Espera a que acabe «Procesar voz»: el clip va a sonar con otro archivo, y esto leería el de antes
editor-preparando = Preparando…
editor-voz-paso = { $paso ->
        [Leer] Leyendo el audio…
        [ReducirRuido] Quitando el ruido…
        [Ecualizar] Ecualizando…
        [Dinamica] Comprimiendo…
        [Normalizar] Nivelando el volumen…
        [Guardar] Guardando…
       *[otro] { $paso }
    }
editor-op-procesar-voz = Procesar voz
editor-voz-procesada = Voz procesada: de { $antes } a { $despues } LUFS
editor-error-voz = No se pudo procesar la voz: { $error }
editor-error-no-es-medio = El clip ya no usa el archivo que se procesó

onda-ab-original = A/B · A: original
onda-ab-procesada = A/B · B: procesada
onda-ab-original-corta = A/B · A
onda-ab-procesada-corta = A/B · B
onda-ab-ayuda = Alterna la voz que suena entre la toma original (A) y la procesada (B), en el mismo punto y sin mover el cursor
onda-espectrograma = Espectrograma
onda-espectrograma-ayuda = El espectrograma mel de la original y de la procesada, del tramo que se ve en la línea de tiempo
onda-espectrograma-titulo = Espectrograma A/B
onda-elige-clip = Elige un clip con la voz procesada
onda-clip-no-esta = El clip o sus medios ya no están en el proyecto
onda-clip-fuera-de-vista = El clip no está a la vista: desplaza la línea de tiempo hasta él
onda-espectro-cabecera = Tramo { $desde }–{ $hasta } · mel hasta 8 kHz · FFT de 512
onda-espectro-solo-5-min = solo los primeros 5 min: acerca el zoom
onda-calculando-espectro = Calculando…
onda-espectro-error = No se pudo calcular el espectrograma: { $error }
onda-a-original = A · Original
onda-b-procesada = B · Procesada
onda-suena = { $titulo } (suena)

limpiar-boton = ✂ Limpiar
limpiar-ayuda = Busca silencios, muletillas y tomas repetidas en el clip y te propone qué cortar
limpiar-ayuda-sin-clip = Elige un clip con sonido (una toma) en la línea de tiempo
limpiar-preparando = Preparando…
limpiar-buscando-silencios = Buscando silencios…
limpiar-buscando-muletillas = Buscando muletillas y repeticiones…
limpiar-etapa = { $etapa ->
        [descarga] Descargando el modelo…
        [lectura] Leyendo el audio…
        [carga] Cargando el modelo…
        [idioma] Detectando el idioma…
        [repaso] Repasando lo no oído…
        [colocacion] Colocando las palabras…
       *[transcripcion] Transcribiendo…
    }
limpiar-sin-transcripcion = Sin transcripción solo se buscaron silencios
limpiar-transcripcion-ilegible = La transcripción junto a la toma no se puede leer, así que solo se buscaron silencios; se deja como está ({ $error })
limpiar-ruido-cercano = El ruido está demasiado cerca de la voz para encontrar todas las pausas: procesa antes la voz
limpiar-propuestas-listas = { $n ->
    [one] 1 propuesta para limpiar: revísala en la ventana
   *[other] { $n } propuestas para limpiar: revísalas en la ventana
}
limpiar-nada-en-ese-clip = No hay nada que limpiar en ese clip
limpiar-error-analizar = No se pudo analizar la voz: { $error }
limpiar-titulo = Limpiar voz
limpiar-tipo = { $tipo ->
        [muletilla] Muletilla
        [repeticion] Repetición
       *[silencio] Silencio
    }
limpiar-segundos = { $s } s
limpiar-resumen = Clip { $clip } · { $propuestas ->
    [one] 1 propuesta
   *[other] { $propuestas } propuestas
} · { $aceptadas ->
    [one] 1 aceptada
   *[other] { $aceptadas } aceptadas
}, { $total } en total
limpiar-aceptar-todas = Aceptar todas
limpiar-rechazar-todas = Rechazar todas
limpiar-nada-en-este-clip = No hay nada que limpiar en este clip
limpiar-escuchar-ayuda = Oír cómo queda: suena 1,5 s antes del corte y salta a lo de después, sin cambiar nada.
limpiar-fuera-de-la-linea = fuera de la línea
limpiar-fuera-todas = Ninguna está en la línea de tiempo: { $motivo ->
        [borrado] el clip analizado ya no está en ella.
        [otro-archivo] el clip ya suena con otro archivo. Vuelve a analizarlo.
       *[recortado] el clip ya no muestra esos tramos de su archivo.
    }
limpiar-quitar = Quitar { $n } ({ $total })
limpiar-quitar-ayuda = Corta lo aceptado de todas las pistas. Ctrl+Z lo devuelve
limpiar-hecho = Limpieza: { $n ->
    [one] 1 corte
   *[other] { $n } cortes
}, { $quitado } menos. Ctrl+Z lo devuelve
limpiar-error = No se pudo limpiar: { $error }
