/*
 * Answers a serial protocol out of a memory image. Receive gathers bytes in Packet until they make
 * up the opening sequence or a command to read or write memory, and gives the reply. An empty
 * reply means that more bytes are needed, so Packet is kept for the next call; any other reply
 * clears it.
 */
#include "tools/sim_radio.h"

#include <algorithm>
#include <string_view>

#include "model/channels.h"
#include "model/radio_model.h"
#include "model/shared_state.h"

// The messages are spelled out here rather than borrowed from the programs, so that a mistake on
// one side shows against the other.

namespace zarvo {
namespace {

constexpr Byte Ack = 0x06;
constexpr std::size_t Header_Bytes = 4;

void Append(Sim_Radio::Bytes& bytes, const auto& more) {
    std::ranges::copy(more, std::back_inserter(bytes));
}

}  // namespace

Sim_Radio::Sim_Radio() {
    Shared_State factory;
    Factory_Default(factory, Pon_Msg::Present);
    Memory = factory.Edata;
    // The alignment data comes apart from the rest, so it is laid over the image at its own row;
    // the division turns a byte address into a row.
    std::ranges::copy(factory.Adj_Data, &Memory[Adj_Address / Row_Bytes]);

    Pon_Msg_Store(Memory, 0, "SIM");
    int channel = 0;
    for (const std::string_view name : {"BASE", "YARD", "FLEET1", "FLEET2", "DEPOT"})
        std::ranges::copy(name, Chann_Name(Memory, channel++).begin());
}

Sim_Radio::Bytes Sim_Radio::Receive(Byte byte) {
    Packet.push_back(byte);
    const bool opening =
        Packet.size() <= Prog_Head.size() && std::equal(Packet.begin(), Packet.end(), Prog_Head.begin());
    if (opening && Packet.size() < Prog_Head.size())
        return {};

    // The PC's acknowledgements, and noise, stand before a command.
    if (!opening)
        Packet.erase(Packet.begin(),
                     std::ranges::find_if(Packet, [](Byte mark) { return mark == 'S' || mark == 'X'; }));
    // Unless this is the opening, Packet is now empty or starts with its command mark. Marks among
    // a packet's data do no harm, since the search stops at the first.
    Bytes answer = opening ? Identification() : Answer();
    if (!answer.empty())
        Packet.clear();
    return answer;
}

Sim_Radio::Bytes Sim_Radio::Identification() const {
    Bytes reply{Ack};
    for (const int limit : {Limits.Vhf_Min, Limits.Vhf_Max, Limits.Uhf_Min, Limits.Uhf_Max}) {
        std::array<Byte, 3> digits{};
        Digits_Store(digits, limit);
        Append(reply, digits);
    }
    Append(reply, Radio_Id);
    for (const std::string_view field : {"KORVAN", "SM0123", "----", "SIM0002612260001"})
        Append(reply, field);
    reply.push_back(End_Mark);
    return reply;
}

Sim_Radio::Bytes Sim_Radio::Answer() {
    if (Packet.size() < Header_Bytes)
        return {};
    const int address = Packet[1] << 8 | Packet[2];
    const int length = Packet[3];

    // A read is complete with its header: 'S' 01 40 10 asks for 16 bytes from 0x0140 and gets 21
    // back, the acknowledgement and an echoed header before the data.
    if (Packet[0] == 'S') {
        Bytes reply{Ack, 'X', Packet[1], Packet[2], Packet[3]};
        for (int offset = 0; offset < length; ++offset)
            reply.push_back(At(address + offset));
        return reply;
    }
    // A write waits for its data too, so one of 16 bytes is carried out at the 20th byte and not
    // before.
    if (Packet.size() < Header_Bytes + length)
        return {};
    for (int offset = 0; offset < length; ++offset)
        At(address + offset) = Packet[Header_Bytes + offset];
    return {Ack};
}

// Rows wrap round, so an address past the last row lands in the image again.
Byte& Sim_Radio::At(int address) {
    return Memory[address / Row_Bytes % Image_Rows][address % Row_Bytes];
}

}  // namespace zarvo
