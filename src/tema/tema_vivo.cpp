/*
 * Loads the theme from its file and keeps the style, shortcuts and message in step with it. The
 * constructor and `revisar` load the file and hand the theme to `aplicar`, whereas `cambiar_base`
 * only writes it and leaves the loading to the next `revisar`. A remembered stamp of the file
 * tells whether there is anything to reload.
 */
#include "tema/tema_vivo.hpp"

#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::tema {
namespace {

Resultado<> escribir(const Ruta& ruta, std::string_view texto) {
    // The data folder, when made here, is the person's alone. If it cannot be made, the write says
    // so.
    (void)plataforma::crear_carpeta_privada(plataforma::carpeta_de(ruta));
    INTENTAR(plataforma::escribir_atomico(ruta, texto));
    return {};
}

Resultado<> escribir_colores(const Ruta& ruta, Base base) {
    const auto actual = plataforma::leer_texto(ruta, plataforma::tamano_maximo_de_ajustes);
    // A missing file is no obstacle, as the dark theme's text serves instead. Any other read error
    // stops here, before something unread could be overwritten.
    if (!actual && !actual.error().no_existe()) return fallo(actual.error().causa());
    const std::string nuevo =
        INTENTAR(con_colores_de(actual ? *actual : texto_incluido(Base::oscuro), base));
    return escribir(ruta, nuevo);
}

Resultado<> asignar(Atajos& atajos, const std::string& accion, const Teclas& textos) {
    std::vector<Combinacion> combinaciones;
    for (const std::string& texto : textos) {
        const auto combinacion = parsear_combinacion(texto);
        // All the texts are parsed before anything is assigned, so one bad text leaves the action
        // with the shortcuts it had.
        if (!combinacion) return fallo("atajos.{} = «{}»", accion, texto);
        combinaciones.push_back(*combinacion);
    }
    return atajos.asignar(accion, std::move(combinaciones));
}

}  // namespace

Resultado<Tema> Tema::cargar(const Ruta& ruta) {
    auto tema =
        desde_toml(INTENTAR(plataforma::leer_texto(ruta, plataforma::tamano_maximo_de_ajustes)));
    if (!tema) return fallo("{}: {}", ruta, tema.error());
    for (std::string* fuente : {&tema->tipografia.fuente, &tema->tipografia.monoespaciada}) {
        // An empty path must stay empty: joined to the folder, it would no longer mean that no
        // font was given.
        if (!fuente->empty()) *fuente = (ruta.parent_path() / *fuente).string();
    }
    return tema;
}

Resultado<Tema> Tema::cargar_o_crear(const Ruta& ruta) {
    if (!plataforma::existe(ruta)) INTENTAR(escribir(ruta, texto_incluido(Base::oscuro)));
    return cargar(ruta);
}

TemaVivo::TemaVivo(Ruta ruta) : ruta_(std::move(ruta)) {
    auto tema = Tema::cargar_o_crear(ruta_);
    // Taken after loading, which may itself have created the file; an earlier stamp would make the
    // first `revisar` load it again.
    sello_ = plataforma::sello(ruta_);
    aplicar(tema ? std::move(*tema) : Tema::oscuro());
}

bool TemaVivo::revisar() {
    const auto sello = plataforma::sello(ruta_);
    // The new stamp is stored even if the load below fails, so a faulty file is tried once for
    // each change and not at every call.
    if (std::exchange(sello_, sello) == sello) return false;
    auto tema = Tema::cargar(ruta_);
    if (tema) {
        aplicar(std::move(*tema));
    } else {
        mensaje_ = "tema.toml: " + tema.error();
    }
    return tema.has_value();
}

void TemaVivo::cambiar_base(Base base) {
    if (const auto escrito = escribir_colores(ruta_, base); !escrito) {
        mensaje_ = "tema.toml: " + escrito.error();
        return;
    }
    // Changes at once, while `tema_` and `estilo_` wait for the next `revisar`.
    base_ = base;
    // The new file may have the size of the old one and, on a coarse clock, its time.
    sello_.reset();
}

void TemaVivo::aplicar(Tema tema) {
    tema_ = std::move(tema);
    base_ = tema_.base;
    estilo_ = estilo_de(tema_);

    // Starting again from the defaults drops shortcuts of the previous theme that the new one does
    // not have.
    atajos_ = Atajos::por_defecto();
    std::vector<std::string> problemas;
    for (const auto& [accion, textos] : tema_.atajos) {
        if (auto hecho = asignar(atajos_, accion, textos); !hecho)
            problemas.push_back(hecho.error());
    }
    mensaje_.reset();
    if (!problemas.empty()) {
        mensaje_ = i18n::t("app-atajos-invalidos", {{"detalle", base::unir(problemas, " · ")}});
    }
}

}  // namespace tovel::tema
