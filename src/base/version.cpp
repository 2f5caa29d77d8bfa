/*
 * Hands out TOVEL_VERSION as a view, without copying the text.
 */
#include "base/version.hpp"

namespace tovel::base {

std::string_view version() {
    return TOVEL_VERSION;
}

}  // namespace tovel::base
