validacion-pista-repetida = pista «{ $id }»: la tienen { $veces } pistas, y una orden solo alcanza a la primera
validacion-clip-repetido = clip «{ $id }»: lo tienen { $veces } clips, y una orden solo alcanza al primero
validacion-marcador-repetido = marcador «{ $id }»: lo tienen { $veces } marcadores, y una orden solo alcanza al primero
