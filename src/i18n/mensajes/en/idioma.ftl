# Every key of the Spanish files is also here, in the file of the same name.

idioma-nombre = English
# Its first character is the decimal separator.
formato-decimal = .
