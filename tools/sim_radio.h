// The radio's side of the protocol, with a memory behind it. For development and tests only.
#pragma once

#include <vector>

#include "model/bands.h"
#include "model/image.h"

namespace zarvo {

class Sim_Radio {
public:
    using Bytes = std::vector<Byte>;

    // Factory data, with a few named channels and a power-on message of its own to tell it by.
    Sim_Radio();

    // Takes one byte from the PC. Gives the answer that is due, or nothing.
    Bytes Receive(Byte byte);

    // A radio gives up on a packet that stops halfway.
    void Drop_Half_Packet() { Packet.clear(); }

    // The alignment table lies within it.
    Image Memory{};
    // What it reports as its band A and band B when it identifies itself.
    Band_Limits Limits{136, 174, 400, 480};

private:
    Bytes Identification() const;
    Bytes Answer();
    Byte& At(int address);

    Bytes Packet;
};

}  // namespace zarvo
