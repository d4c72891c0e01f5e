// The PC's side of every exchange with the radio.
//
// An attempt opens the port, sends Prog_Head, waits for the radio's identification and then works
// through the plan's steps, each answered before the next goes out. An answer that is wrong is treated
// like none: the attempt times out, and the next one starts again from the very beginning.
//
// No packet is ever cut. A radio would take the next packet for the rest of one that stopped halfway,
// and answer neither; so a packet that has begun goes out whole, at its pace, even when the exchange is
// stopped or replaced meanwhile, and a new start waits for it. An engine whose owner goes away then
// lives on until the packet is out (Stop_After_Packet).
//
// The radio identified may not be the one that was there when the write began. A write therefore asks,
// once it knows the radio, whether the rows it took may go to it; if not, it sends none.
#pragma once

#include <map>

#include "app/link/plan.h"
#include "app/link/wire.h"
#include "model/shared_state.h"
#include "platform/devices.h"

namespace zarvo {

// Refused: a write that the radio it reached could not take, and that sent it no row.
enum class Outcome { Complete, No_Answer, Port_Error, Refused };

struct Comm_Events {
    std::function<void(const Ident_Reply&)> identified;
    std::function<void(Progress)> progressed;
    // By then the port is closed, and a complete read is in the plan's memory.
    std::function<void(Outcome)> ended;
    // The port of an attempt opened, and its opening sequence is on its way.
    std::function<void()> opened;
    // In a write, after `identified`: whether what it sends may go to that radio.
    std::function<bool(const Outgoing& rows)> may_send;
};

class Comm_Engine {
public:
    Comm_Engine(Shared_State& state, Devices& devices, Comm_Events events);

    // Replaces whatever exchange or retry is under way. False if the port did not open; a start that
    // waits for a packet to go out learns that only then, and ends with Port_Error.
    bool Start(Plan plan);
    // The same, but the opening waits for Release: what the caller does first would hold up its pace.
    bool Start_Held(Plan plan);
    void Release();
    // Ends the exchange without a word.
    void Stop();
    // The same. False while a packet that had begun is still going out: `sent` runs once it is out whole,
    // and the engine must live until then.
    bool Stop_After_Packet(Action sent);

    // While an attempt runs or waits to begin; not in the pause between two.
    bool Is_Busy() const { return Start_Waits || (Phase != Idle && Phase != Pausing); }
    // Until the last attempt is over, pauses included.
    bool Is_Exchanging() const { return Is_Busy() || (Phase == Pausing && Retry_Left > 0); }

private:
    bool Attempt();
    void Send_Start(Packet packet);
    void Send_Tick();
    void Stopped_Packet_Sent();
    void Time_Out();
    void Retry();
    void End(Outcome outcome);

    void MSC_OnComm(std::span<const Byte> bytes);
    void Take_Identification();
    void Take_Block();
    void Begin_Step(int step);
    void Rx2Data() const;

    bool Tx_Done() const { return Tx_Pos == Tx_Buf.size(); }
    // A paced packet has begun and is not yet out.
    bool Is_Sending() const { return Tx_Pos > 0 && !Tx_Done(); }

    Shared_State& State;
    Comm_Events Events;
    std::unique_ptr<Port> MSC;
    std::unique_ptr<Timer> Timer1;  // sends
    std::unique_ptr<Timer> Timer2;  // waits for the reply
    std::unique_ptr<Timer> Timer3;  // waits before the next attempt

    Plan Running;
    enum { Idle, Identifying, Transferring, Pausing } Phase = Idle;
    int Retry_Left = 0;
    bool Start_Waits = false;  // for the packet of a stopped exchange to go out
    bool Held = false;         // the opening, until Release
    int Blk_Count = 0;         // the step in flight
    Action Packet_Sent;        // of a stop that let the packet go out

    std::vector<Row> Tx_Rows;  // what a write sends
    Packet Tx_Buf;
    std::size_t Tx_Pos = 0;
    Duration Tx_Gap{};  // the packet keeps the pace it began with
    Packet Rx_Data;
    std::map<int, Packet> Rx_Buf;  // blocks by address, held back until the read is complete
};

}  // namespace zarvo
