// What a text typed into the channel grid does to its channel.
#pragma once

#include <QString>

#include <optional>

#include "model/bands.h"
#include "model/image.h"
#include "model/tones.h"
#include "platform/message_box.h"

namespace zarvo {

// Enter holds a frequency to the VHF limit itself; leaving the cell lets the rest of that MHz pass.
enum class Confirmed_By { Leaving, Enter };

struct Freq_Entry {
    QString text;
    Confirmed_By by = Confirmed_By::Leaving;
};

// These give back the message that the entry calls for, if any. A frequency out of range becomes the
// lower limit of a band that the radio has. A blank RX frequency deletes the channel, a blank TX frequency
// makes it receive-only.
std::optional<Message> Enter_Rx_Freq(Image& image, int channel, const Freq_Entry& entry,
                                     const Band_Limits& limits);
std::optional<Message> Enter_Tx_Freq(Row& record, const Freq_Entry& entry, const Band_Limits& limits);

// Any CTCSS tone from 60 to 259.9 Hz, or the name of a list entry.
std::optional<Tone_Word> Typed_Tone(const QString& text);

// The first six characters in capitals. Those that the radio lacks leave a gap in the row.
QString Typed_Name(const QString& text);
void Store_Name(Row& name, const QString& typed_name);

}  // namespace zarvo
