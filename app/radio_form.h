// A window that talks to the radio: its own engine, a progress bar and a status label.
#pragma once

#include "app/desk.h"
#include "app/exchange.h"
#include "app/link/comm_engine.h"

class QLabel;
class QProgressBar;

namespace zarvo {

class Radio_Form : public Form {
public:
    // A radio has been identified, and the band limits that every check uses are now its own. The
    // window shows them at once, also while its own exchange runs, so that what it shows is what its
    // checks use.
    virtual void Show_Limits() {}
    // The memory is about to go to the radio or into a file. A window that shows some of it emptied
    // draws that again, so that nothing goes that it does not show.
    virtual void Show_Before_Sending() {}

    ~Radio_Form() override;

protected:
    Radio_Form(const Desk& desk, Border border);

    // A write first lets every open window show what it hid, since it sends what they all hold.
    void Start(const Exchange& exchange);
    bool Is_Exchanging() const { return Engine->Is_Exchanging(); }

    // Shows the message if an attempt of this window runs. In the pause between two, nothing is refused.
    bool Refuses(const Message& why);

    // Names the first channel that the radio could not tune to, if there is one.
    bool Channels_Are_In_Band();

    void Reset_Progress();

    // A read has just changed the memory.
    virtual void Show_Read() {}
    // What the window has begun to send goes out whole; nothing more goes.
    void Form_Unload() override;

    const Desk& Main;
    // The window puts these two into its layout.
    QProgressBar* ProgressBar1;
    QLabel* Label_tr_count;

private:
    struct Refusal {
        Message message;
        QStringList details;
    };

    std::unique_ptr<Comm_Engine> New_Engine();
    void Let_Packet_Out();
    void Show_Progress(int percent, const QString& text);
    bool May_Send(const Outgoing& rows);
    static std::optional<Refusal> Band_Check(const Outgoing& rows, const Band_Limits& limits);
    void Ended(Outcome outcome);
    void Report_Success();
    void Report_Failure();

    std::unique_ptr<Comm_Engine> Engine;
    Exchange Running;
    // What a write sends was judged fit for a radio of these limits: by the check before it, or once it
    // reached a radio of others.
    Band_Limits Judged_Under;
    // Until the first attempt's port has opened. A start may first wait for a packet of the exchange
    // before it to go out, and its port may then fail.
    bool Opening = false;
    std::optional<Refusal> Why_Refused;
};

// Shows the radio in the status bar, and lets every open window show its limits.
void Show_Identified(const Desk& desk, const Ident_Reply& radio);

// Runs `then` once the windows that have gone have their last packets out, and says whether they had.
bool After_Last_Packets(const Desk& desk, const Action& then);

// The first step of every write and every save of the memory, whichever window gives the command: each
// open window draws again what it shows emptied.
void Show_All_Before_Sending(const Desk& desk);

}  // namespace zarvo
