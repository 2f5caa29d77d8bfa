medios-no-se-abre = could not open { $ruta }: { $causa }
medios-wav-sin-sonido = its WAV header ends after { $bytes } bytes with no sound, as a recording cut off before it began leaves it
