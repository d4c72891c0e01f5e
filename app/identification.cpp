/*
 * Runs an engine of its own on a plan without steps, so the exchange is complete once a radio has
 * identified itself. The engine's events drive the main window. A restart's action waits in Opened
 * until the port opens or the exchange ends.
 */
#include "app/identification.h"

#include <utility>

#include "app/exchange.h"
#include "app/radio_form.h"

namespace zarvo {

Identification::Identification(const Desk& desk)
    : Main(desk),
      Engine(desk.state, desk.devices,
             {
                 .identified = [this](const Ident_Reply& radio) { Show_Identified(Main, radio); },
                 .ended = [this](Outcome outcome) { Ended(outcome); },
                 .opened =
                     [this] {
                         // Emptied before the call: a retry raises this event again, and the
                         // action may itself restart with another.
                         if (const Action opened = std::exchange(Opened, {}))
                             opened();
                     },
             }) {}

void Identification::Port_Probe() {
    const std::unique_ptr<Port> port = Main.devices.New_Port([](std::span<const Byte>) {});
    int number = 8;
    // COM1 is not tried: if 8 down to 2 all fail, the loop stops at 1.
    while (number > 1 && !port->Open(number))
        --number;
    port->Close();
    Main.state.Comm_Port = number;
}

void Identification::Ident_Restart(Action opened) {
    // Stored first, since Start can open the port and raise the event before it returns.
    Opened = std::move(opened);
    Engine.Start(Identify_Plan());
}

void Identification::Ident_Restart_Held() {
    Opened = {};
    Engine.Start_Held(Identify_Plan());
}

void Identification::Ident_Release() {
    Engine.Release();
}

void Identification::Ended(Outcome outcome) {
    Opened = {};
    if (outcome == Outcome::Port_Error)
        Msg_Box(&Main.windows, Port_Open_Error, Main.state.Lang_Chn);
    else if (outcome == Outcome::No_Answer)
        Main.status_bar.Show_Ident_Fault(Main.state.Lang_Chn);
}

}  // namespace zarvo
