#pragma once

#include <vector>

namespace tovel::plataforma {

/// Puts off a request to end the program, such as Ctrl+C, until it is destroyed, so that a job can
/// clear up first. A second request ends the program at once. Only one may exist at a time.
class InterrupcionAplazada {
public:
    InterrupcionAplazada();
    InterrupcionAplazada(const InterrupcionAplazada&) = delete;
    InterrupcionAplazada& operator=(const InterrupcionAplazada&) = delete;
    ~InterrupcionAplazada();

    bool pedida() const;

private:
    std::vector<int> aplazadas_;
};

}  // namespace tovel::plataforma
