# The note queue.

cola-estado-pendiente = pending
cola-estado-en-curso = in progress
cola-estado-hecha = done
cola-estado-error = error
cola-estado-pregunta = question
cola-error-escribir = Could not write the queue: { $error }
cola-error-leer = Could not read the queue: { $error }
cola-es-enlace = { $ruta } is a link: the queue is only read and written as a file of yours, never through a link.
cola-ajena = { $ruta } belongs to another user: the queue is only read and written as a file of yours.
cola-demasiado-grande = { $ruta } is over { $megas } MB, more than a person's notes ever add up to: it is not read. Move it aside or empty it.
