ayuda-acerca = About
ayuda-version = Version { $version }
ayuda-lema = Record, clean the voice, edit and publish, by hand or with your agent.
ayuda-buscar-actualizaciones = Check for updates
ayuda-copiar-version = Copy version
ayuda-copiar-version-ayuda = Copies the version and the system, for when you report a problem
ayuda-carpeta-programa = Program
ayuda-carpeta-datos = Data
ayuda-abrir = Open

ayuda-titulo = Help
ayuda-docs = Documentation
ayuda-docs-ayuda = Guides to recording, editing, exporting and publishing.
ayuda-atajos = Keyboard shortcuts
ayuda-atajos-ayuda = The whole list, in the documentation.
ayuda-sitio = Website
ayuda-sitio-ayuda = News and downloads.
ayuda-ir-ajustes = Change the shortcuts
ayuda-ir-ajustes-ayuda = Yours are listed at the end of Settings.
ayuda-agentes = Guide for agents
ayuda-agentes-ayuda = What your agent needs to know to edit with you.

ayuda-licencia-titulo = Licence
ayuda-licencia = What you record and export with tovel is yours. The program uses third-party libraries, models and typefaces, each under its own licence.
