# The note queue.

cola-estado-pendiente = pendiente
cola-estado-en-curso = en curso
cola-estado-hecha = hecha
cola-estado-error = error
cola-estado-pregunta = pregunta
cola-error-escribir = No se pudo escribir la cola: { $error }
cola-error-leer = No se pudo leer la cola: { $error }
cola-es-enlace = { $ruta } es un enlace: la cola solo se lee y se escribe si es un archivo tuyo, no a través de un enlace.
cola-ajena = { $ruta } es de otro usuario: la cola solo se lee y se escribe si es un archivo tuyo.
cola-demasiado-grande = { $ruta } pasa de { $megas } MB, más de lo que llegan a sumar las notas de una persona: no se lee. Apártala o vacíala.
