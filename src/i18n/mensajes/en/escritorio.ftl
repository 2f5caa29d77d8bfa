avisos-titulo-proyecto = tovel · { $proyecto }
adjuntos-error-tamano = the picture's size isn't valid
adjuntos-error-guardar = Couldn't save the pasted picture: { $error }. Copy it again and paste it.
