archivo-ilegible = { $archivo } could not be read: it is used as empty or with the usual values.
archivo-claves-ignoradas = In { $archivo }, { $claves } could not be read: those take the usual values.
archivo-copia = The file as it was is kept at { $copia }.
archivo-sin-copia = No copy of it could be made either ({ $error }): it will not be written over.
archivo-proyecto-esperando = Another program is changing { $ruta }: waiting for it to let go, { $segundos } s at most…
archivo-proyecto-ocupado = { $ruta }: another program is changing the project and did not let go of it in { $segundos } s; close it or wait for it to finish, and try again
archivo-carpeta-esperando = Another program is changing { $ruta }: waiting for it to let go…
archivo-no-es-transcripcion = { $ruta } is not a tovel transcript: it has none of a transcript's fields
