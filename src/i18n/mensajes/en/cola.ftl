# The note queue.

cola-estado-pendiente = pending
cola-estado-en-curso = in progress
cola-estado-hecha = done
cola-estado-error = error
cola-estado-pregunta = question
cola-error-escribir = Could not write the queue: { $error }
cola-error-leer = Could not read the queue: { $error }
