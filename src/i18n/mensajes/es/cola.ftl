# The note queue.

cola-estado-pendiente = pendiente
cola-estado-en-curso = en curso
cola-estado-hecha = hecha
cola-estado-error = error
cola-estado-pregunta = pregunta
cola-error-escribir = No se pudo escribir la cola: { $error }
cola-error-leer = No se pudo leer la cola: { $error }
