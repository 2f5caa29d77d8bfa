/*
 * Wraps textures, framebuffers and shader programs in owners that delete their OpenGL names. A
 * Destino joins a texture to a framebuffer, so one pass can draw into it and a later pass can
 * sample it. To draw, usar comes first, then poner and poner_textura supply the inputs, and
 * dibujar picks the target and the blending. These calls change bindings of the current context
 * and do not put them back, so their order matters.
 */
#include "motor/gl/objetos.hpp"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace tovel::motor {
namespace {

GLenum canales(uint32_t bytes_por_pixel) {
    return bytes_por_pixel == 1 ? GL_RED : bytes_por_pixel == 2 ? GL_RG : GL_RGBA;
}

GLint formato_interno(uint32_t bytes_por_pixel) {
    return bytes_por_pixel == 1 ? GL_R8 : bytes_por_pixel == 2 ? GL_RG8 : GL_RGBA8;
}

/// Whether the current context draws to a window. Windows store their pixels blue first wherever
/// this runs, and a software renderer copies a texture of another order pixel by pixel.
bool hacia_una_ventana() {
    // An owned Dispositivo is made current without surfaces, so textures made in its turn keep the
    // plain RGBA order.
    return eglGetCurrentContext() != EGL_NO_CONTEXT &&
           eglGetCurrentSurface(EGL_DRAW) != EGL_NO_SURFACE;
}

GLuint generar(void (*generador)(GLsizei, GLuint*)) {
    GLuint nombre = 0;
    generador(1, &nombre);
    return nombre;
}

std::string registro_de(GLuint nombre, void (*leer)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    // Longer logs are cut to fit; largo leaves out the closing null, so resizing to it drops the
    // unused tail.
    std::string registro(2048, '\0');
    GLsizei largo = 0;
    leer(nombre, static_cast<GLsizei>(registro.size()), &largo, registro.data());
    registro.resize(largo);
    return registro;
}

Resultado<NombreGl> compilar_etapa(GLenum etapa, std::string_view codigo) {
    NombreGl sombreador(glCreateShader(etapa), [](GLuint nombre) { glDeleteShader(nombre); });
    const char* texto = codigo.data();
    const auto largo = static_cast<GLint>(codigo.size());
    // The length is passed because a string_view need not end in a null.
    glShaderSource(sombreador.valor(), 1, &texto, &largo);
    glCompileShader(sombreador.valor());
    GLint correcto = 0;
    glGetShaderiv(sombreador.valor(), GL_COMPILE_STATUS, &correcto);
    if (!correcto) return fallo(registro_de(sombreador.valor(), glGetShaderInfoLog));
    return sombreador;
}

}  // namespace

Textura::Textura(uint32_t ancho, uint32_t alto, uint32_t bytes_por_pixel)
    : nombre_(generar(glGenTextures), [](GLuint nombre) { glDeleteTextures(1, &nombre); }),
      ancho_(ancho),
      alto_(alto),
      bytes_por_pixel_(bytes_por_pixel),
      como_la_ventana_(bytes_por_pixel == 4 && hacia_una_ventana()) {
    // Displaces whatever texture was on unit 0, and the calls below act on this binding.
    enlazar(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Without a size, the driver takes the order of the pixels it is given.
    if (como_la_ventana_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, ancho, alto, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, formato_interno(bytes_por_pixel), ancho, alto, 0,
                     canales(bytes_por_pixel), GL_UNSIGNED_BYTE, nullptr);
    }
}

void Textura::escribir(const Plano& plano, bool azul_primero) {
    enlazar(0);
    // Rows may start at any byte; the default alignment of 4 would misread a one-byte plane whose
    // rows are, say, 5 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A stride of 7680 bytes at 4 bytes a pixel gives 1920. A remainder is dropped here, which
    // does no harm because such planes go one row at a time and each row's address is worked out
    // in bytes.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(plano.paso / bytes_por_pixel_));
    // OpenGL counts a stride in pixels; one that is not a whole number of them goes row by row.
    const uint32_t filas = plano.paso % bytes_por_pixel_ == 0 ? alto_ : 1;
    for (uint32_t y = 0; y < alto_; y += filas) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, ancho_, filas,
                        azul_primero ? GL_BGRA : canales(bytes_por_pixel_), GL_UNSIGNED_BYTE,
                        plano.datos.data() + y * plano.paso);
    }
    // True when both orders are blue first or neither is.
    escrita_como_se_guarda_ = azul_primero == como_la_ventana_;
    // Back to OpenGL's defaults, since these settings belong to the context and would alter later
    // uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Textura::enlazar(int unidad) const {
    glActiveTexture(GL_TEXTURE0 + unidad);
    glBindTexture(GL_TEXTURE_2D, nombre());
}

Destino::Destino(uint32_t ancho, uint32_t alto)
    : textura_(ancho, alto),
      marco_(generar(glGenFramebuffers), [](GLuint nombre) { glDeleteFramebuffers(1, &nombre); }) {
    // The framebuffer must be bound before the texture can be attached to it.
    elegir();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textura_.nombre(),
                           0);
    // A texture created without data has undefined contents, so it starts out transparent.
    limpiar(transparente);
}

void Destino::elegir() const {
    glBindFramebuffer(GL_FRAMEBUFFER, marco_.valor());
    glViewport(0, 0, textura_.ancho(), textura_.alto());
}

void Destino::limpiar(const Rgba& premultiplicado) const {
    elegir();
    // Clears the first colour attachment with the value given, without touching the context's own
    // clear colour.
    glClearBufferfv(GL_COLOR, 0, premultiplicado.data());
}

void Destino::copiar_a(const Destino& otro) const {
    // Binding to GL_FRAMEBUFFER also sets the framebuffer read from, which is the source of the
    // copy. The other target must be at least as large as this one, or OpenGL raises an error and
    // copies nothing.
    elegir();
    otro.textura_.enlazar(0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, textura_.ancho(), textura_.alto());
}

Resultado<> Destino::leer(Zona zona, std::vector<uint8_t>& pixeles) const {
    // Widened to size_t before multiplying, so that large zones do not overflow 32 bits. Rows come
    // out packed, as four bytes a pixel already meet the default alignment.
    pixeles.resize(size_t{zona.ancho} * zona.alto * 4);
    elegir();
    glReadPixels(zona.x, zona.y, zona.ancho, zona.alto, GL_RGBA, GL_UNSIGNED_BYTE, pixeles.data());
    // An error stays raised, so this also tells of a texture that did not fit while composing.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        // Emptied so that a failed read leaves no stale or partial pixels behind.
        pixeles.clear();
        return fallo("error {:#06x} de OpenGL", error);
    }
    return {};
}

Resultado<Programa> Programa::compilar(std::string_view vertices, std::string_view fragmentos) {
    const NombreGl etapa_de_vertices = INTENTAR(compilar_etapa(GL_VERTEX_SHADER, vertices));
    const NombreGl etapa_de_fragmentos = INTENTAR(compilar_etapa(GL_FRAGMENT_SHADER, fragmentos));
    Programa programa;
    programa.nombre_ = {glCreateProgram(), [](GLuint nombre) { glDeleteProgram(nombre); }};
    programa.vertices_ = {generar(glGenVertexArrays),
                          [](GLuint nombre) { glDeleteVertexArrays(1, &nombre); }};
    const GLuint nombre = programa.nombre_.valor();
    // The stage owners delete their shaders on return, but OpenGL keeps an attached shader until
    // its program goes.
    glAttachShader(nombre, etapa_de_vertices.valor());
    glAttachShader(nombre, etapa_de_fragmentos.valor());
    glLinkProgram(nombre);
    GLint correcto = 0;
    glGetProgramiv(nombre, GL_LINK_STATUS, &correcto);
    if (!correcto) return fallo(registro_de(nombre, glGetProgramInfoLog));
    return programa;
}

void Programa::usar() const {
    glUseProgram(nombre_.valor());
    glBindVertexArray(vertices_.valor());
}

// The values go to the program in use, so usar must have been called on this one. A name that the
// shader does not use gives location -1, which OpenGL ignores silently.
void Programa::poner(const char* nombre, std::span<const float> valores) const {
    const GLint sitio = glGetUniformLocation(nombre_.valor(), nombre);
    // The count alone picks the uniform's type; any other count sets nothing.
    switch (valores.size()) {
        case 1: return glUniform1fv(sitio, 1, valores.data());
        case 2: return glUniform2fv(sitio, 1, valores.data());
        case 3: return glUniform3fv(sitio, 1, valores.data());
        case 4: return glUniform4fv(sitio, 1, valores.data());
        // Six floats are three columns of two rows, and twelve are four columns of three; GL_FALSE
        // keeps them in column order.
        case 6: return glUniformMatrix3x2fv(sitio, 1, GL_FALSE, valores.data());
        case 12: return glUniformMatrix4x3fv(sitio, 1, GL_FALSE, valores.data());
    }
}

void Programa::poner_textura(const char* nombre, int unidad, const Textura& textura) const {
    // The texture stays on its unit until another is bound there. Making or writing a Textura, or
    // copying a Destino, takes unit 0, so do that before setting the inputs of a draw.
    textura.enlazar(unidad);
    glUniform1i(glGetUniformLocation(nombre_.valor(), nombre), unidad);
}

void Programa::dibujar(const Destino& destino, int vertices, Mezclado mezclado) const {
    // Also sets the viewport to the size of the target, so passes of different sizes can follow
    // one another.
    destino.elegir();
    mezclado == Mezclado::encima ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Adds the source to the target times one minus the source's alpha. Half-transparent white,
    // premultiplied to 0.5, gives 0.5 over black and 0.5 + 1 * 0.5 = 1 over white.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, vertices);
}

uint32_t lado_maximo_de_textura() {
    // Stays 0 if the query fails.
    GLint lado = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &lado);
    return lado;
}

}  // namespace tovel::motor
