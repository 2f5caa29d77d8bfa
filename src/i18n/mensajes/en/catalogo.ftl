catalogo-nombre-no-utf8 = { $ruta }: passed over; a name is not UTF-8 text
