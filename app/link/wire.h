// The messages between the PC and the radio. There is no framing and no checksum: a message is known
// by the moment it arrives and by its length.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/bands.h"
#include "model/image.h"

namespace zarvo {

using Packet = std::vector<Byte>;

inline constexpr Byte Ack_Byte = 0x06;
inline constexpr Byte Read_Mark = 'S';
inline constexpr Byte Data_Mark = 'X';

inline constexpr int Block_Bytes = 64;
inline constexpr int Ident_Reply_Bytes = 50;
inline constexpr int Read_Reply_Bytes = 5 + Block_Bytes;

// The texts are the radio's own bytes, put in the form in which they are shown.
struct Ident_Reply {
    Band_Limits limits;
    std::string model;
    std::string firmware;
    std::string serial_number;
};

// Nothing if the reply is another radio model's.
std::optional<Ident_Reply> Ident_Parse(std::span<const Byte> reply);

Packet Read_Request(int address);

// The data of a Read_Reply; nothing unless its header answers the request for this address.
std::optional<std::span<const Byte>> Read_Reply_Data(std::span<const Byte> reply, int address);

// It begins with the acknowledgement of the radio's last answer.
Packet Write_Packet(int address, const Row& row);

}  // namespace zarvo
