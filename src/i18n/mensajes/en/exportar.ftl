exportar-vacio = nothing to export: the project is empty
exportar-tramo-al-reves = nothing to export: the range ends at { $hasta } s, which is not after where it starts ({ $desde } s)
exportar-tramo-fuera = nothing to export: the range goes outside the project
