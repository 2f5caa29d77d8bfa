#pragma once

#include <string>
#include <string_view>

#include "actualizar/error.hpp"

namespace tovel::actualizar {

/// A minisign public key.
class ClavePublica {
public:
    /// From its one line of base64, or from the whole text of its file.
    static Desenlace<ClavePublica> leer(std::string_view texto);

    /// `firma` is the text of a .minisig file. Legacy signatures, over the unhashed data, fail.
    Desenlace<> verificar(std::string_view datos, std::string_view firma) const;

private:
    bool firmo(std::string_view mensaje, std::string_view firma) const;

    std::string id_;
    std::string ed25519_;
};

}  // namespace tovel::actualizar
