// A clock that is driven by hand, and a cable with the simulated radio at its far end.
#pragma once

#include <map>
#include <set>

#include "app/link/wire.h"
#include "platform/devices.h"
#include "tools/sim_radio.h"

namespace zarvo {

class Test_Devices final : public Devices {
public:
    struct Sending {
        Duration at;
        Packet bytes;
    };

    std::unique_ptr<Port> New_Port(Port::Receiver receiver) override;
    std::unique_ptr<Timer> New_Timer(Action tick) override;

    void Advance(Duration time);
    // Bytes from the radio's side, `delay` from now.
    void Deliver(Packet bytes, Duration delay = {});

    bool Is_Open() const { return Holder != nullptr; }
    Packet Sent_Bytes() const;

    Sim_Radio Radio;
    std::set<int> Ports{8};
    // May drop, add to or garble the radio's answers, which are numbered from 0.
    std::function<void(int number, Packet& answer)> Tamper;
    Duration Answer_Delay{1};
    std::size_t Piece_Bytes = 1000;  // an answer arrives in pieces of this size, 1 ms apart

    Duration Now{};
    int Answers = 0;
    std::vector<int> Opened;
    std::vector<Sending> Sent;

private:
    class Cable_Port;
    class Hand_Timer;

    struct Event {
        const void* owner;
        Action action;
    };

    void Radio_Receives(Byte byte);
    void Cancel(const void* owner);

    std::multimap<Duration, Event> Events;
    Cable_Port* Holder = nullptr;
};

inline void Silence(int /*number*/, Packet& answer) {
    answer.clear();
}

}  // namespace zarvo
