medios-no-se-abre = could not open { $ruta }: { $causa }
medios-wav-sin-sonido = its WAV header ends after { $bytes } bytes with no sound, as a recording cut off before it began leaves it
medios-wav-demasiados-bloques = its WAV header goes on for more than { $bloques } chunks, to { $bytes } bytes, with no sound: no recorder writes so many, and it is read no further
