# The microphone and the file of a take.

audio-sin-microfono = No hay ningún micrófono conectado. Conecta uno y vuelve a intentarlo.
audio-microfono-no-encontrado = No encuentro el micrófono «{ $id }». Conéctalo o elige otro.
audio-microfonos-sin-lista = No se pudo listar los micrófonos: { $error }
audio-microfono-sin-formato = No se pudo leer el formato del micrófono: { $error }
audio-microfono-sin-abrir = No se pudo abrir el micrófono: { $error }
audio-microfono-formato-ilegible = El micrófono da muestras en un formato que no se puede leer ({ $formato })
audio-microfono-perdido = Se perdió el micrófono ({ $error })
audio-microfono-cerrado = El micrófono ya está cerrado
audio-hilo-caido = El hilo de grabación se cayó
audio-nada-grabado = No se grabó nada
audio-se-guarda = { $problema }. Lo grabado hasta ahora se guarda al detener.
audio-toma-sin-escribir = No se pudo escribir en { $error }
audio-toma-sin-guardar = No se pudo guardar { $error }
audio-toma-llena = La toma llegó al tamaño máximo de un archivo WAV
audio-toma-sin-carpeta = No se pudo crear la carpeta { $carpeta }: { $error }
audio-toma-sin-crear = No se pudo crear { $error }
audio-toma-sin-cerrar = No se pudo cerrar { $error }

# The outputs.

audio-sin-salida = no hay ninguna salida de audio
audio-salida-no-conectada = no está conectada la salida «{ $nombre }»
audio-salida-error = salida de audio: { $error }
audio-salida-formato = formato de muestra no soportado: { $formato }
