# comment
-marca = { $caso ->
   *[uno] tovel
    [dos] Tovel
  }
    .genero = m
a = { -marca(caso: "dos") } { b } { b.c } {"\u00e9"} { F(1, x: 2) }
b =
    { $n ->
        [0] nada
        [one] { $que }
       *[other] { a }
    }
    .c = { -marca.genero ->
       *[m] él
    }
