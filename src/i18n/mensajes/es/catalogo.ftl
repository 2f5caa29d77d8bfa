catalogo-nombre-no-utf8 = { $ruta }: se pasa por alto; un nombre no es texto UTF-8
