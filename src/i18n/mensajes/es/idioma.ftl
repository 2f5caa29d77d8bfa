# Spanish is the source language: a new key is written here first.

idioma-nombre = Español
# Its first character is the decimal separator.
formato-decimal = ,
