/*
 * Builds the packets sent to the radio and takes its replies apart, keeping no state. Replies are
 * read at fixed offsets, so a caller must first collect a full one, as Comm_Engine does by
 * counting bytes. A reply that does not match gives nullopt.
 */
#include "app/link/wire.h"

#include <algorithm>

#include "model/radio_model.h"

namespace zarvo {
namespace {

// The high byte of the address goes first: 0x1234 becomes 0x12, 0x34. Bits above the lowest 16 are
// lost.
Packet Header(Byte mark, int address, Byte length) {
    return {mark, static_cast<Byte>(address >> 8), static_cast<Byte>(address), length};
}

}  // namespace

std::optional<Ident_Reply> Ident_Parse(std::span<const Byte> reply) {
    if (!std::ranges::equal(reply.subspan(13, Radio_Id.size()), Radio_Id) || reply[49] != End_Mark)
        return std::nullopt;

    const auto limit = [&](int first) { return static_cast<int>(Digits_Value(reply.subspan(first, 3))); };
    // Both ends are included: text(17, 22) gives six characters. Firmware bytes AABBCD come out as
    // AA.BB.C.D.
    const auto text = [&](int first, int last) { return std::string(&reply[first], &reply[last] + 1); };
    return Ident_Reply{
        .limits = {limit(1), limit(4), limit(7), limit(10)},
        .model = text(17, 22),
        .firmware = text(23, 24) + '.' + text(25, 26) + '.' + text(27, 27) + '.' + text(28, 28),
        .serial_number = text(33, 38) + "--" + text(39, 44) + "--" + text(45, 48),
    };
}

Packet Read_Request(int address) {
    return Header(Read_Mark, address, Block_Bytes);
}

// The header holds the address, so a reply for another block is refused. The result points into
// the reply, which must outlive it.
std::optional<std::span<const Byte>> Read_Reply_Data(std::span<const Byte> reply, int address) {
    const Packet header = Header(Data_Mark, address, Block_Bytes);
    // Usually one byte of any value, even an "X", stands before the header.
    for (const int start : {1, 0})
        if (std::ranges::equal(reply.subspan(start, header.size()), header))
            return reply.subspan(start + header.size(), Block_Bytes);
    return std::nullopt;
}

Packet Write_Packet(int address, const Row& row) {
    Packet packet{Ack_Byte};
    std::ranges::copy(Header(Data_Mark, address, Row_Bytes), std::back_inserter(packet));
    std::ranges::copy(row, std::back_inserter(packet));
    return packet;
}

}  // namespace zarvo
