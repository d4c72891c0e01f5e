// The main window's own exchange, which only asks the radio who it is.
#pragma once

#include "app/desk.h"
#include "app/link/comm_engine.h"

namespace zarvo {

class Identification {
public:
    explicit Identification(const Desk& desk);

    // Chooses the first of COM8 down to COM1 that opens, or COM1.
    void Port_Probe();

    // Ends a running identification and begins anew on Comm_Port. False if the port did not open.
    bool Ident_Restart();
    // The same, but the opening sequence waits for Ident_Release.
    bool Ident_Restart_Held();
    void Ident_Release();

private:
    void Ended(Outcome outcome);

    const Desk& Main;
    Comm_Engine Engine;
};

}  // namespace zarvo
