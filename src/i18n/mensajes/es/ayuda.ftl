ayuda-acerca = Acerca de
ayuda-version = Versión { $version }
ayuda-lema = Graba, limpia la voz, edita y publica, a mano o con tu agente.
ayuda-buscar-actualizaciones = Buscar actualizaciones
ayuda-copiar-version = Copiar versión
ayuda-copiar-version-ayuda = Copia la versión y el sistema, para cuando cuentes un problema
ayuda-carpeta-programa = Programa
ayuda-carpeta-datos = Datos
ayuda-abrir = Abrir

ayuda-titulo = Ayuda
ayuda-docs = Documentación
ayuda-docs-ayuda = Guías para grabar, editar, exportar y publicar.
ayuda-atajos = Atajos de teclado
ayuda-atajos-ayuda = La lista completa, en la documentación.
ayuda-sitio = Sitio web
ayuda-sitio-ayuda = Noticias y descargas.
ayuda-ir-ajustes = Cambiar los atajos
ayuda-ir-ajustes-ayuda = Los que tienes ahora están al final de Ajustes.
ayuda-agentes = Guía para agentes
ayuda-agentes-ayuda = Lo que tu agente necesita saber para editar contigo.

ayuda-licencia-titulo = Licencia
ayuda-licencia = Lo que grabas y exportas con tovel es tuyo. El programa usa bibliotecas, modelos y tipos de letra de terceros, cada uno bajo su propia licencia.
