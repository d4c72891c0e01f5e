/*
 * Drives an exchange as a chain of timer and port events, whose meaning depends on Phase. Attempt
 * arms the opening packet, Send_Tick sends it and starts the wait for a reply, and MSC_OnComm
 * leads from a full reply to Begin_Step, which arms the next packet or ends the exchange. Silence
 * leads through Time_Out and Retry to a new Attempt.
 */
#include "app/link/comm_engine.h"

#include <algorithm>
#include <utility>

#include "model/radio_model.h"

namespace zarvo {
namespace {

// Between the radio's answer and our next packet.
constexpr Duration Packet_Pause = 15ms;

}  // namespace

Comm_Engine::Comm_Engine(Shared_State& state, Devices& devices, Comm_Events events)
    : State(state),
      Events(std::move(events)),
      MSC(devices.New_Port([this](std::span<const Byte> bytes) { MSC_OnComm(bytes); })),
      Timer1(devices.New_Timer([this] { Send_Tick(); })),
      Timer2(devices.New_Timer([this] { Time_Out(); })),
      Timer3(devices.New_Timer([this] { Retry(); })) {}

bool Comm_Engine::Start(Plan plan) {
    Stop();
    Running = std::move(plan);
    // The first attempt is not a retry: 4 attempts leave 3.
    Retry_Left = Running.timing.attempts - 1;
    // The radio gets the rows as they stood at the start. An edit made while they go out waits for the
    // next write, and no attempt sends half of it.
    if (Running.mode == Plan::Write)
        Tx_Rows.assign(Running.memory.rows.begin(), Running.memory.rows.end());
    // Stop leaves a begun packet running; Stopped_Packet_Sent then makes the attempt put off here.
    Start_Waits = Is_Sending();
    return Start_Waits || Attempt();
}

bool Comm_Engine::Start_Held(Plan plan) {
    const bool opened = Start(std::move(plan));
    // When the start waits, Timer1 is still pacing the old packet and must run on, so nothing is
    // held and the opening follows without a Release.
    Held = opened && !Start_Waits;
    if (Held)
        Timer1->Stop();
    return opened;
}

void Comm_Engine::Release() {
    if (std::exchange(Held, false))
        Timer1->Start(Packet_Pause);
}

void Comm_Engine::Stop() {
    Packet_Sent = {};
    Timer2->Stop();
    Timer3->Stop();
    Phase = Idle;
    Start_Waits = false;
    Held = false;
    // Timer1, the buffer and the port are kept for the rest of the packet. A packet that is armed
    // but has sent no byte is dropped.
    if (Is_Sending())
        return;
    Timer1->Stop();
    Tx_Buf.clear();
    Tx_Pos = 0;
    MSC->Close();
}

bool Comm_Engine::Stop_After_Packet(Action sent) {
    // Stop clears Packet_Sent, so the action is stored after it.
    Stop();
    if (Is_Sending())
        Packet_Sent = std::move(sent);
    return !Is_Sending();
}

bool Comm_Engine::Attempt() {
    if (!MSC->Open(State.Comm_Port)) {
        // A port that does not open ends the exchange at once, whatever retries are left.
        End(Outcome::Port_Error);
        return false;
    }
    Phase = Identifying;
    Rx_Data.clear();
    Rx_Buf.clear();
    Send_Start({Prog_Head.begin(), Prog_Head.end()});
    if (Events.opened)
        Events.opened();
    return true;
}

void Comm_Engine::Send_Start(Packet packet) {
    Tx_Buf = std::move(packet);
    Tx_Pos = 0;
    Tx_Gap = Running.timing.byte_gap;
    Timer2->Stop();
    Timer1->Start(Packet_Pause);
}

void Comm_Engine::Send_Tick() {
    // What trailed behind the identification is not the start of the first block. Later on the input
    // must stay: the radio may send a reply's leading byte as soon as it has our acknowledgement.
    if (Phase == Transferring && Blk_Count == 0 && Tx_Pos == 0)
        Rx_Data.clear();

    const bool burst = Tx_Gap == 0ms;
    const auto bytes = std::span(Tx_Buf).subspan(Tx_Pos, burst ? Tx_Buf.size() : 1);
    Tx_Pos += bytes.size();
    MSC->Send(bytes);
    if (!Tx_Done())
        Timer1->Start(Tx_Gap);
    else if (Phase != Idle)
        Timer2->Start(Running.timing.reply_timeout);
    else
        Stopped_Packet_Sent();
}

void Comm_Engine::Stopped_Packet_Sent() {
    MSC->Close();
    // Both members are emptied before use, as the attempt or the action may lead to a new start or
    // stop.
    if (std::exchange(Start_Waits, false))
        Attempt();
    else if (const Action sent = std::exchange(Packet_Sent, {}))
        sent();
}

void Comm_Engine::Time_Out() {
    Stop();
    // Set after Stop, which makes the phase Idle. With the default timing a silent radio takes 4 x
    // (1000 + 3000) ms, about 16 s, to end in No_Answer.
    Phase = Pausing;
    Timer3->Start(Running.timing.retry_delay);
}

void Comm_Engine::Retry() {
    if (Retry_Left-- > 0)
        Attempt();
    else
        End(Outcome::No_Answer);
}

void Comm_Engine::End(Outcome outcome) {
    // Stop closes the port but keeps Rx_Buf, so Rx2Data still finds the blocks. Any outcome but
    // Complete leaves the plan's rows untouched.
    Stop();
    if (outcome == Outcome::Complete)
        Rx2Data();
    Events.ended(outcome);
}

void Comm_Engine::MSC_OnComm(std::span<const Byte> bytes) {
    if (Phase == Transferring && Running.mode == Plan::Write) {
        // An acknowledgement that arrives in the pause before a row goes out is ignored, since
        // Tx_Done is false until the packet is sent.
        if (Tx_Done() && std::ranges::count(bytes, Ack_Byte) > 0)
            Begin_Step(Blk_Count + 1);
        return;
    }
    Rx_Data.insert(Rx_Data.end(), bytes.begin(), bytes.end());
    if (Phase == Identifying && Rx_Data.size() >= Ident_Reply_Bytes)
        Take_Identification();
    else if (Phase == Transferring && Rx_Data.size() >= Read_Reply_Bytes)
        Take_Block();
}

void Comm_Engine::Take_Identification() {
    // The bytes are used up either way. After a wrong reply Timer2 runs on, and Time_Out ends the
    // attempt unless a good reply comes first.
    const std::optional<Ident_Reply> reply = Ident_Parse(std::exchange(Rx_Data, {}));
    if (!reply)
        return;
    Phase = Transferring;
    State.Limits = reply->limits;
    Events.identified(*reply);
    if (Running.mode == Plan::Write && Events.may_send &&
        !Events.may_send({{Running.memory.address, Tx_Rows}, Running.steps}))
        End(Outcome::Refused);
    else
        Begin_Step(0);
}

void Comm_Engine::Take_Block() {
    // Held in a local because data points into it.
    const Packet reply = std::exchange(Rx_Data, {});
    const Step& step = Running.steps[Blk_Count];
    if (step.kept) {
        const auto data = Read_Reply_Data(reply, step.address);
        if (!data)
            return;
        Rx_Buf[step.address].assign(data->begin(), data->end());
    }
    // Goes out before Begin_Step, which closes the port after the last block.
    MSC->Send({&Ack_Byte, 1});
    Begin_Step(Blk_Count + 1);
}

void Comm_Engine::Begin_Step(int step) {
    Blk_Count = step;
    if (step == std::ssize(Running.steps)) {
        End(Outcome::Complete);
        return;
    }
    const Step& next = Running.steps[step];
    if (Running.mode == Plan::Write) {
        Send_Start(Write_Packet(next.address, Memory{Running.memory.address, Tx_Rows}.Row_At(next.address)));
    } else {
        Packet request = Read_Request(next.address);
        if (step == 0)
            request.insert(request.begin(), Ack_Byte);  // for the identification
        Send_Start(std::move(request));
    }
    // Only now, so that the drawing falls inside the pause.
    if (next.progress)
        Events.progressed(*next.progress);
}

// The first and last blocks can reach beyond the memory; rows outside it are dropped. Row_At
// divides by Row_Bytes, so the memory must begin on a row boundary.
void Comm_Engine::Rx2Data() const {
    for (const auto& [address, block] : Rx_Buf)
        for (int offset = 0; offset < Block_Bytes; offset += Row_Bytes)
            if (Running.memory.Holds(address + offset))
                std::copy_n(&block[offset], Row_Bytes, Running.memory.Row_At(address + offset).begin());
}

}  // namespace zarvo
