#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ia/adjuntos/adjuntos.hpp"
#include "app/nucleo/modo_ia.hpp"
#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/transporte.hpp"
#include "cola/cola.hpp"

namespace tovel::motor {
class Motor;
}

namespace tovel::app::ia {

/// The note being written.
struct BorradorNota : Borrador {
    Ruta proyecto;
    double t = 0;
    std::optional<double> fin;  ///< Of a range.
    std::optional<std::string> clip;
    std::optional<std::string> pista;
    bool solo_clip = false;  ///< It is about the clip, rather than the moment.
};

/// The notes for the agent about the open project: writing one, and acting on those in the queue.
class Notas {
public:
    struct Partes {
        Sesion& sesion;
        Transporte& transporte;
        cola::Cola& cola;
        const escritorio::Config& config;
        ModoIa& modo_ia;
        Mensajes& mensajes;
        Peticiones& peticiones;
        std::function<motor::Motor*()> motor;  ///< For the stills; it may give null.
    };

    explicit Notas(Partes partes);
    Notas(const Notas&) = delete;

    /// At the playhead, or over the marked range, however short it is with `cerrar_tramo`. A draft
    /// that is open moves there with what it holds.
    void empezar_nota(bool cerrar_tramo = false);
    /// Over the whole of a clip. It switches the AI mode on.
    void nota_para_clip(const std::string& id);
    void marcar_entrada();
    void descartar_tramo();
    /// The draft goes to the queue, or away if it is empty. It stays when the queue refuses it.
    void encolar();

    /// By time, those without one first. Valid until the queue is next read or written.
    std::vector<const cola::NotaCola*> notas_del_proyecto() const;
    /// Highlights a note, and goes to its time and its clip.
    void seleccionar_clip(const cola::NotaCola& nota);
    void quitar(const std::string& id);
    /// Sends what `respuestas_en_curso` has for that note, which stays when the queue refuses it.
    void responder(const std::string& id);

    const Sesion& sesion() const { return p_.sesion; }
    /// With frames.
    std::string texto_de_tiempo(double t) const;
    /// What the status line says once a stretch's start is marked at `t`.
    std::string aviso_de_entrada(double t) const;

    std::optional<BorradorNota> borrador;
    std::optional<double> marca_entrada;  ///< Where the range being marked starts.
    std::string nota_elegida;
    std::map<std::string, Borrador> respuestas_en_curso;

private:
    void parar_en_linea();
    void abrir_borrador(BorradorNota nuevo);
    cola::Linea linea_del_borrador() const;

    Partes p_;
};

}  // namespace tovel::app::ia
