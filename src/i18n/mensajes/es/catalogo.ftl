catalogo-nombre-no-utf8 = { $ruta }: se pasa por alto; un nombre no es texto UTF-8
catalogo-navegador-no-arranca = { $navegador } no arranca, así que no hay imagen de ninguna escena: { $motivo }
