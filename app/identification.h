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

    // Ends a running identification and begins anew on Comm_Port, and runs `opened` once the port has
    // opened: at once, or after a packet that had begun has gone out whole. A port that does not open
    // shows its message and runs nothing.
    void Ident_Restart(Action opened);
    // The same, but the opening sequence waits for Ident_Release.
    void Ident_Restart_Held();
    void Ident_Release();
    // Ends the identification, and says whether its packet is out; if not, `sent` runs once it is.
    bool Ident_Stop(Action sent) { return Engine.Stop_After_Packet(std::move(sent)); }

private:
    void Ended(Outcome outcome);

    const Desk& Main;
    Comm_Engine Engine;
    Action Opened;  // of the last restart, until its port has opened or failed
};

}  // namespace zarvo
