archivo-ilegible = No se pudo leer { $archivo }: se usa vacío o con los valores de siempre.
archivo-claves-ignoradas = En { $archivo } no se pudieron leer { $claves }: esos valen lo de siempre.
archivo-copia = El archivo tal como estaba se guardó en { $copia }.
archivo-sin-copia = Tampoco se pudo guardar una copia ({ $error }): no se escribirá encima.
archivo-proyecto-esperando = Otro programa está cambiando { $ruta }: se espera a que lo suelte, { $segundos } s como mucho…
archivo-proyecto-ocupado = { $ruta }: otro programa está cambiando el proyecto y no lo soltó en { $segundos } s; ciérralo o espera a que acabe, y vuelve a intentarlo
archivo-carpeta-esperando = Otro programa está cambiando { $ruta }: se espera a que lo suelte…
archivo-no-es-transcripcion = { $ruta } no es una transcripción de tovel: no tiene ninguno de sus campos
