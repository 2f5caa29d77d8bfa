#pragma once

#include <string_view>

namespace tovel::base {

/// The version of the three programs, such as "1.4.2".
std::string_view version();

}  // namespace tovel::base
