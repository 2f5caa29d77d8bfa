# The microphone and the file of a take.

audio-sin-microfono = No microphone is connected. Connect one and try again.
audio-microfono-no-encontrado = The microphone “{ $id }” is not here. Connect it or choose another.
audio-microfonos-sin-lista = The microphones could not be listed: { $error }
audio-microfono-sin-formato = The microphone's format could not be read: { $error }
audio-microfono-sin-abrir = The microphone could not be opened: { $error }
audio-microfono-formato-ilegible = The microphone gives samples in a format that cannot be read ({ $formato })
audio-microfono-perdido = The microphone was lost ({ $error })
audio-microfono-cerrado = The microphone is already closed
audio-hilo-caido = The recording thread crashed
audio-nada-grabado = Nothing was recorded
audio-se-guarda = { $problema }. What was recorded until now is kept when you stop.
audio-toma-sin-escribir = Could not write to { $error }
audio-toma-sin-guardar = Could not save { $error }
audio-toma-llena = The take reached the largest size of a WAV file
audio-toma-sin-carpeta = Could not create the folder { $carpeta }: { $error }
audio-toma-sin-crear = Could not create { $error }
audio-toma-sin-cerrar = Could not close { $error }

# The outputs.

audio-sin-salida = there is no audio output
audio-salida-no-conectada = the output “{ $nombre }” is not connected
audio-salida-error = audio output: { $error }
audio-salida-formato = unsupported sample format: { $formato }
