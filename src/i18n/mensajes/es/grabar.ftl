# Recording a take.

editor-grabar = ● Grabar
editor-grabar-ayuda = Graba una toma con el micrófono ({ $atajo })
editor-grabando = ● Grabando
editor-grabando-ayuda = Hay una toma en marcha: detenla o descártala en el panel

grabar-titulo = Grabar
grabar-ventana-titulo = tovel · Grabar
grabar-cerrar = Cerrar el panel
grabar-modo-flotante = Flotante
grabar-modo-flotante-ayuda = Encima del Editor: arrástralo a donde estorbe menos
grabar-modo-acoplado = Acoplado
grabar-modo-acoplado-ayuda = Fijo a la derecha del Editor, sin tapar la vista previa
grabar-modo-aparte = Ventana
grabar-modo-aparte-ayuda = En su propia ventana, siempre encima: minimiza tovel y sigue viendo la toma
grabar-aparte-atajos = { $grabar }: grabar o detener · { $pausa }: pausar o reanudar · La X la devuelve al Editor sin cortar la toma

grabar-microfono = Micrófono
grabar-predeterminado = Predeterminado ({ $nombre })
grabar-predeterminado-sistema = Predeterminado del sistema
grabar-microfono-preferido-lista = ★ { $nombre }
grabar-buscar-microfonos = Volver a buscar micrófonos
grabar-dispositivo = { $dispositivo } · { $hz } Hz · { $canales } · sin procesar
grabar-mono = mono
grabar-estereo = estéreo
grabar-canales = { $n ->
    [one] 1 canal
   *[other] { $n } canales
}
grabar-es-preferido = ★ Tu micrófono preferido
grabar-es-preferido-ayuda = Con este se graba directo. Con otro, tovel pide confirmación antes de grabar.
grabar-marcar-preferido = ☆ Marcar como preferido
grabar-marcar-preferido-ayuda = Graba siempre con este. Si algún día se va a grabar con otro (la webcam, por ejemplo), tovel lo avisa antes.
grabar-sin-preferido = Aún no tienes un micrófono preferido
grabar-no-es-preferido = No es tu preferido ({ $preferido })

grabar-confirmar-elegir-titulo = ¿Con qué micrófono grabas?
grabar-confirmar-elegir = Vas a grabar con «{ $actual }». Si es tu micrófono de siempre, márcalo como preferido: así, si algún día se va a grabar con otro, tovel te lo avisa antes.
grabar-confirmar-elegir-otro = Elegir otro
grabar-confirmar-marcar-y-grabar = Es mi micrófono: marcarlo y grabar
grabar-confirmar-otro-titulo = No es tu micrófono preferido
grabar-confirmar-otro = Vas a grabar con «{ $actual }», no con tu micrófono preferido («{ $preferido }»). ¿Grabar igual?
grabar-confirmar-otro-desconectado = Vas a grabar con «{ $actual }». Tu micrófono preferido («{ $preferido }») no está conectado. ¿Grabar igual?
grabar-confirmar-usar-preferido = Usar el preferido
grabar-confirmar-grabar-con-este = Grabar con este

grabar-lista = Lista para grabar
grabar-empieza-en = Empieza en { $n }…
grabar-grabando-con = ● REC · { $microfono }
grabar-en-pausa-con = ⏸ En pausa · { $microfono }
grabar-grabar = ● Grabar
grabar-grabar-ayuda = Graba el micrófono tal cual, sin procesar
grabar-cancelar = Cancelar
grabar-pausar = ⏸ Pausar
grabar-reanudar = ● Reanudar
grabar-detener = ■ Detener
grabar-detener-ayuda = Guarda la toma y la pone en la pista de audio
grabar-descartar = Descartar
grabar-confirmar-descarte = ¿Descartar la toma? Se borra el archivo.
grabar-seguir = Seguir
grabar-cuenta-atras = Cuenta atrás de 3 s
grabar-escuchar = Escuchar el proyecto mientras grabo
grabar-escuchar-ayuda = Usa auriculares: si suena por los altavoces, el micrófono lo graba.

grabar-saturo = ● Saturó: baja la ganancia del micrófono o aléjate un poco
grabar-apagado = ⚠ El audio suena apagado (¿micrófono de webcam?)
grabar-apagado-detalle = Le faltan los agudos: 1–4 kHz a { $medios } dB y 4–8 kHz a { $agudos } dB de los graves (una voz normal, unos −10 y −22). Ningún procesado lo arregla: revisa el micrófono.
grabar-perdido = El disco no dio abasto: se perdieron { $segundos } s
grabar-reintentar = Reintentar

editor-op-grabar-toma = Grabar toma
editor-toma-guardada = Toma guardada: { $segundos } s. Con «🎙 Procesar voz» la limpias (ruido, EQ, compresión y volumen)
editor-toma-apagada = Toma guardada ({ $segundos } s), pero suena apagada: le faltan los agudos (¿micrófono de webcam? «{ $microfono }»). Ningún procesado lo arregla.
editor-toma-sin-linea = La toma quedó en { $ruta }, pero no se pudo poner en la línea: { $error }
editor-toma-descartada = Toma descartada
editor-toma-a-la-ia = la IA la editará con la referencia
editor-toma-se-sube = se sube a la pieza en segundo plano
editor-error-guardar-toma = No se pudo guardar la toma: { $error }
editor-pedido-referencia = Edita la toma (clip { $clip }) con la referencia «{ $estilo }»: sigue su estructura y su ritmo, y haz assets propios con su aspecto.
