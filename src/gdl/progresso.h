#pragma once
// Where a generation reports how far it has come.

namespace esportazione {

class Progresso {
public:
    virtual ~Progresso() = default;
    // A value from 0 to 100, 0 again when the text is done; with subito it
    // is to be shown at once.
    virtual void progresso(int valore, bool subito) = 0;
};

} // namespace esportazione
