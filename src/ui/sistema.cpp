/*
 * Asks the desktop for files, moves data to and from the clipboard and passes requests to the main
 * window. The file choosers share one blocking path: it starts an SDL dialog, whose answer arrives
 * by callback through a channel, and meanwhile keeps pumping events. A cancelled dialog and a
 * failed one both end as an empty result, but a failure is first shown in a message box. With a
 * probe set, no dialog opens and its queued answers are used. The main window must exist before
 * most of this is called.
 */
#include "base/canal.hpp"
#include "base/codificacion.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"
#include "ui/interno/estado.hpp"

namespace tovel::ui {
namespace {

using interno::estado;
using Eleccion = Resultado<std::vector<Ruta>>;

SDL_Window* ventana_principal() {
    return estado->principal->ventana.get();
}

/// May run on another thread.
void al_responder(void* canal, const char* const* rutas, int) {
    // SDL gives a null list on failure and an empty one on cancelling. The error is read here
    // because SDL keeps it per thread.
    Eleccion eleccion = rutas ? Eleccion() : fallo(SDL_GetError());
    for (; rutas && *rutas; ++rutas) {
        if (**rutas) eleccion->emplace_back(*rutas);
    }
    static_cast<base::Canal<Eleccion>*>(canal)->enviar(std::move(eleccion));
}

/// Keeps the window alive, but deaf to presses, until the dialog answers.
Eleccion esperar_respuesta(base::Canal<Eleccion>& canal) {
    // SDL may need its events pumped for the dialog to answer, so this cannot simply block on the
    // channel. The 30 ms limit makes it look at the channel even when no event comes.
    for (;;) {
        if (auto eleccion = canal.probar()) return *eleccion;
        SDL_Event evento;
        if (!SDL_WaitEventTimeout(&evento, 30)) continue;
        // Releases still pass, so a button held when the dialog opened does not stay down
        // afterwards.
        if (evento.type != SDL_EVENT_KEY_DOWN && evento.type != SDL_EVENT_MOUSE_BUTTON_DOWN &&
            evento.type != SDL_EVENT_TEXT_INPUT) {
            interno::encolar(evento);
        }
    }
}

std::vector<Ruta> preguntar(SDL_FileDialogType tipo, const Dialogo& dialogo, bool varios = false) {
    // Left to itself, a dialog may open on an empty list of recent files.
    const Ruta carpeta =
        dialogo.carpeta.empty() ? plataforma::carpeta_videos_o_personal() : dialogo.carpeta;
    if (Sonda* sonda = estado->sonda) {
        sonda->carpeta_del_dialogo = carpeta;
        if (sonda->respuestas.empty()) return {};
        // Runs after the return value has been copied from the front, so each call uses up one
        // answer.
        const base::AlSalir gastar([&] { sonda->respuestas.pop_front(); });
        return sonda->respuestas.front();
    }
    // The filters keep bare pointers into these strings. A deque does not move its elements as it
    // grows; a vector would, and short strings would take their characters with them.
    std::deque<std::string> patrones;
    std::vector<SDL_DialogFileFilter> filtros;
    for (const FiltroDeArchivos& filtro : dialogo.filtros) {
        filtros.push_back({filtro.nombre.c_str(),
                           patrones.emplace_back(base::unir(filtro.extensiones, ";")).c_str()});
    }
    const SDL_PropertiesID datos = SDL_CreateProperties();
    const base::AlSalir liberar([&] { SDL_DestroyProperties(datos); });
    SDL_SetPointerProperty(datos, SDL_PROP_FILE_DIALOG_WINDOW_POINTER, ventana_principal());
    SDL_SetPointerProperty(datos, SDL_PROP_FILE_DIALOG_FILTERS_POINTER,
                           filtros.empty() ? nullptr : filtros.data());
    SDL_SetNumberProperty(datos, SDL_PROP_FILE_DIALOG_NFILTERS_NUMBER, std::ssize(filtros));
    SDL_SetBooleanProperty(datos, SDL_PROP_FILE_DIALOG_MANY_BOOLEAN, varios);
    if (!dialogo.titulo.empty())
        SDL_SetStringProperty(datos, SDL_PROP_FILE_DIALOG_TITLE_STRING, dialogo.titulo.c_str());
    const Ruta inicio = carpeta / dialogo.nombre;
    SDL_SetStringProperty(datos, SDL_PROP_FILE_DIALOG_LOCATION_STRING, inicio.c_str());

    // The callback holds a pointer to this local, as SDL does to the filters, so the function must
    // not return before the answer has come.
    base::Canal<Eleccion> canal;
    SDL_ShowFileDialogWithProperties(tipo, al_responder, &canal, datos);
    const Eleccion eleccion = esperar_respuesta(canal);
    if (!eleccion) {
        const auto texto = fmt::format("{}\n\n{}", i18n::t("app-sin-dialogo"), eleccion.error());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "tovel", texto.c_str(), ventana_principal());
    }
    return eleccion.value_or(std::vector<Ruta>());
}

std::optional<Ruta> primera(std::vector<Ruta> rutas) {
    return rutas.empty() ? std::nullopt : std::optional(std::move(rutas.front()));
}

std::string datos_del_portapapeles(const char* tipo) {
    if (!SDL_HasClipboardData(tipo)) return {};
    size_t largo = 0;
    // SDL hands over the buffer, to be freed with `SDL_free`. The length is used because a picture
    // may contain zero bytes.
    const base::Dueno<char, SDL_free> datos(static_cast<char*>(SDL_GetClipboardData(tipo, &largo)));
    return datos ? std::string(datos.get(), largo) : std::string();
}

}  // namespace

std::optional<Ruta> elegir_archivo(const Dialogo& dialogo) {
    return primera(preguntar(SDL_FILEDIALOG_OPENFILE, dialogo));
}

std::vector<Ruta> elegir_archivos(const Dialogo& dialogo) {
    return preguntar(SDL_FILEDIALOG_OPENFILE, dialogo, true);
}

std::optional<Ruta> elegir_carpeta(const Dialogo& dialogo) {
    return primera(preguntar(SDL_FILEDIALOG_OPENFOLDER, dialogo));
}

std::optional<Ruta> elegir_destino(const Dialogo& dialogo) {
    return primera(preguntar(SDL_FILEDIALOG_SAVEFILE, dialogo));
}

void copiar_texto(std::string_view texto) {
    // The copy adds the final zero that SDL needs and a view may lack.
    SDL_SetClipboardText(std::string(texto).c_str());
}

std::string texto_del_portapapeles() {
    const base::Dueno<char, SDL_free> texto(SDL_GetClipboardText());
    return texto ? base::sanear_utf8(texto.get()) : std::string();
}

std::string imagen_del_portapapeles() {
    // The first type that yields bytes wins, so PNG is preferred when a picture is offered in
    // several.
    for (const char* tipo : {"image/png", "image/jpeg", "image/bmp"}) {
        if (std::string datos = datos_del_portapapeles(tipo); !datos.empty()) return datos;
    }
    return {};
}

std::vector<Ruta> archivos_del_portapapeles() {
    constexpr std::string_view esquema = "file://";
    const std::string lista = datos_del_portapapeles("text/uri-list");
    std::vector<Ruta> rutas;
    for (const std::string_view linea : base::lineas(lista)) {
        const size_t inicio =
            linea.starts_with(esquema) ? linea.find('/', esquema.size()) : linea.npos;
        if (inicio != linea.npos)
            rutas.emplace_back(base::decodificar_porcentajes(linea.substr(inicio)));
    }
    return rutas;
}

void traer_al_frente() {
    // Only when minimized, since restoring would also undo a maximized window.
    if (SDL_GetWindowFlags(ventana_principal()) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(ventana_principal());
    SDL_ShowWindow(ventana_principal());
    SDL_RaiseWindow(ventana_principal());
}

void pedir_atencion() {
    SDL_FlashWindow(ventana_principal(), SDL_FLASH_UNTIL_FOCUSED);
}

void poner_pantalla_completa(bool completa) {
    SDL_SetWindowFullscreen(ventana_principal(), completa);
}

void cerrar_ventana() {
    // Destroys nothing here, so the frame in progress can go on using the window.
    estado->principal->cierre_pedido = true;
}

}  // namespace tovel::ui
