medios-no-se-abre = no se pudo abrir { $ruta }: { $causa }
medios-wav-sin-sonido = la cabecera WAV acaba a los { $bytes } bytes sin llegar al sonido, como la deja una grabación cortada antes de empezar
