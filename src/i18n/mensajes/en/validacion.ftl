validacion-pista-repetida = track «{ $id }»: { $veces } tracks have that id, and a command only reaches the first
validacion-clip-repetido = clip «{ $id }»: { $veces } clips have that id, and a command only reaches the first
validacion-marcador-repetido = marker «{ $id }»: { $veces } markers have that id, and a command only reaches the first
