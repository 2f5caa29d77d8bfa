/*
 * Obtains an OpenGL 3.3 context, either by creating one on an EGL display without a window or by
 * borrowing the current one, and lends it out in turns. A Turno makes an owned context current and
 * afterwards puts back the one that was there. For a borrowed context it saves the state that
 * drawing disturbs and restores it at the end. A null contexto_ tells the two cases apart
 * throughout.
 */
#include "motor/gl/dispositivo.hpp"

#include <vector>

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace tovel::motor {
namespace {

// The position here is also the index into Turno::interruptores_, so both arrays must keep the
// same length.
constexpr std::array<GLenum, 5> interruptores{GL_BLEND, GL_SCISSOR_TEST, GL_DEPTH_TEST,
                                              GL_STENCIL_TEST, GL_CULL_FACE};
constexpr int unidades_de_textura = 3;

std::unexpected<ErrorMotor> sin_gpu(std::string detalle) {
    return fallo(ErrorMotor{ErrorMotor::SinGpu, std::move(detalle)});
}

// Displays that need no window system. They are shared by the whole process, so none is ever
// terminated.
std::vector<EGLDisplay> pantallas() {
    const auto hay = [](const char* extension) {
        // Without a display, the query covers the client extensions, which can be known before any
        // display is opened.
        return epoxy_has_egl_extension(EGL_NO_DISPLAY, extension);
    };
    std::vector<EGLDisplay> halladas;
    if (hay("EGL_MESA_platform_surfaceless")) {
        halladas.push_back(
            eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr));
    }
    if (hay("EGL_EXT_platform_device")) {
        std::array<EGLDeviceEXT, 8> aparatos{};
        EGLint cuantos = 0;
        // Takes at most the eight devices that the array holds; cuantos stays 0 if the query
        // fails.
        eglQueryDevicesEXT(aparatos.size(), aparatos.data(), &cuantos);
        for (EGLint i = 0; i < cuantos; ++i) {
            halladas.push_back(
                eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, aparatos[i], nullptr));
        }
    }
    return halladas;
}

EGLContext crear_contexto(EGLDisplay pantalla) {
    // The API must be bound before the context is created, because EGL starts each thread on
    // OpenGL ES. A display that cannot be initialised gives null, and propio moves on to the next.
    if (!eglInitialize(pantalla, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API)) return nullptr;
    constexpr std::array<EGLint, 7> atributos{EGL_CONTEXT_MAJOR_VERSION,
                                              3,
                                              EGL_CONTEXT_MINOR_VERSION,
                                              3,
                                              EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                              EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                              EGL_NONE};
    // The context is tied to no framebuffer configuration, as it is made current without surfaces
    // and draws into textures.
    return eglCreateContext(pantalla, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, atributos.data());
}

}  // namespace

ResultadoMotor<std::shared_ptr<Dispositivo>> Dispositivo::propio() {
    if (!epoxy_has_egl()) return sin_gpu("falta la biblioteca EGL");
    // The first display that yields a context wins, so the surfaceless platform goes before the
    // separate devices.
    for (const EGLDisplay pantalla : pantallas()) {
        if (const EGLContext contexto = crear_contexto(pantalla)) {
            return std::make_shared<Dispositivo>(pantalla, contexto);
        }
    }
    return sin_gpu("ningún dispositivo EGL ofrece OpenGL 3.3");
}

ResultadoMotor<std::shared_ptr<Dispositivo>> Dispositivo::prestado() {
    // epoxy gives the version as ten times the major number plus the minor, so 33 means 3.3;
    // OpenGL ES is refused whatever its version.
    if (epoxy_gl_version() < 33 || !epoxy_is_desktop_gl()) {
        return sin_gpu("hace falta un contexto de OpenGL 3.3");
    }
    return std::make_shared<Dispositivo>(nullptr, nullptr);
}

Dispositivo::~Dispositivo() {
    if (contexto_) eglDestroyContext(pantalla_, contexto_);
}

Dispositivo::Turno::Turno(const Dispositivo& dispositivo) : dispositivo_(dispositivo) {
    if (!dispositivo.contexto_) {
        guardar_estado();
        return;
    }
    // The current context is looked up for the bound API, so this must come before the queries
    // that save it.
    eglBindAPI(EGL_OPENGL_API);
    egl_ = {eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), eglGetCurrentSurface(EGL_READ),
            eglGetCurrentContext()};
    eglMakeCurrent(dispositivo.pantalla_, EGL_NO_SURFACE, EGL_NO_SURFACE, dispositivo.contexto_);
}

Dispositivo::Turno::~Turno() {
    if (!dispositivo_.contexto_) {
        reponer_estado();
    } else if (egl_.contexto) {
        eglMakeCurrent(egl_.pantalla, egl_.dibujo, egl_.lectura, egl_.contexto);
    } else {
        // With no earlier context to return to, the device's own is released, which lets another
        // thread make it current.
        eglMakeCurrent(dispositivo_.pantalla_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
}

void Dispositivo::Turno::guardar_estado() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &marco_de_dibujo_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &marco_de_lectura_);
    glGetIntegerv(GL_VIEWPORT, ventana_.data());
    for (size_t i = 0; i < interruptores.size(); ++i) {
        interruptores_[i] = glIsEnabled(interruptores[i]);
        // Switched off at once, as a leftover scissor test, for one, would cut the clears and
        // draws that follow.
        glDisable(interruptores[i]);
    }
}

void Dispositivo::Turno::reponer_estado() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, marco_de_dibujo_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, marco_de_lectura_);
    glViewport(ventana_[0], ventana_[1], ventana_[2], ventana_[3]);
    for (size_t i = 0; i < interruptores.size(); ++i) {
        interruptores_[i] ? glEnable(interruptores[i]) : glDisable(interruptores[i]);
    }
    // These bindings are not saved but reset to none, so whoever owns the context must bind its
    // own again.
    glUseProgram(0);
    glBindVertexArray(0);
    // Counting down leaves unit 0 as the active one.
    for (int unidad = unidades_de_textura - 1; unidad >= 0; --unidad) {
        glActiveTexture(GL_TEXTURE0 + unidad);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

}  // namespace tovel::motor
