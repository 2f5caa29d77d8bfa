medios-no-se-abre = no se pudo abrir { $ruta }: { $causa }
medios-wav-sin-sonido = la cabecera WAV acaba a los { $bytes } bytes sin llegar al sonido, como la deja una grabación cortada antes de empezar
medios-wav-demasiados-bloques = su cabecera WAV sigue con más de { $bloques } bloques a los { $bytes } bytes sin llegar al sonido: ningún programa que graba pone tantos, y no se lee más allá
