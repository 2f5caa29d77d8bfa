exportar-vacio = no hay nada que exportar: el proyecto está vacío
exportar-tramo-al-reves = no hay nada que exportar: el tramo acaba en { $hasta } s, que no es después de donde empieza ({ $desde } s)
exportar-tramo-fuera = no hay nada que exportar: el tramo se sale del proyecto
