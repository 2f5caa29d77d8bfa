avisos-titulo-proyecto = tovel · { $proyecto }
adjuntos-error-tamano = el tamaño de la imagen no es válido
adjuntos-error-guardar = No se pudo guardar la imagen pegada: { $error }. Cópiala otra vez y pégala.
