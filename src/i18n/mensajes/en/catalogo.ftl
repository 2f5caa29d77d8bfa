catalogo-nombre-no-utf8 = { $ruta }: passed over; a name is not UTF-8 text
catalogo-navegador-no-arranca = { $navegador } does not start, so no scene gets a picture: { $motivo }
