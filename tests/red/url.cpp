/*
 * Checks which addresses may carry a secret, how an address is reduced to its origin, and how a
 * form is written and read back.
 */
#include "red/url.hpp"

#include "apoyo/apoyo.hpp"

namespace tovel::red {
namespace {

TEST(Url, OnlyHttpsOrThisMachineMayCarryASecret) {
    for (const char* url :
         {"https://example.org/a?b", "HTTPS://example.org", "http://localhost:8/x",
          "http://127.0.0.1:9", "http://127.8.9.1", "http://[::1]:4/"}) {
        EXPECT_TRUE(es_segura(url)) << url;
    }
    // Several of these show a local name that is not the host: before an @ it is user information,
    // and after a # it is the fragment.
    for (const char* url :
         {"http://example.org", "http://127.0.0.1.example.org", "http://127.a.b.org",
          "http://127.0.0.1@example.org", "http://localhost.example.org",
          "http://example.org#@127.0.0.1", "ftp://localhost", "file:///etc/passwd", "example.org",
          "https://", ""}) {
        EXPECT_FALSE(es_segura(url)) << url;
    }
}

TEST(Url, TheOriginIgnoresHowTheAddressIsSpelt) {
    // The user is dropped, the host lowercased and the default port written out.
    EXPECT_EQ(Url::leer("https://yo@Example.ORG/a")->origen(), "https://example.org:443");
    EXPECT_EQ(Url::leer("http://example.org:81?x")->origen(), "http://example.org:81");
}

TEST(Formulario, EncodesAndReadsBack) {
    const auto texto = codificar_formulario({{"a b", "toma 1 (2)~*ñ+&=.wav"}, {"c", ""}});
    EXPECT_EQ(texto, "a+b=toma+1+%282%29%7E*%C3%B1%2B%26%3D.wav&c=");
    const std::map<std::string, std::string> esperado = {
        {"a b", "toma 1 (2)~*ñ+&=.wav"}, {"c", "2"}, {"d", ""}};
    // The later c wins, the empty pair is skipped, and d without an equals sign reads as empty.
    EXPECT_EQ(leer_formulario(texto + "&&c=2&d"), esperado);
}

}  // namespace
}  // namespace tovel::red
