/*
 * Turns the bytes of a channel record and of its name row into the texts of the grid.
 * Chann_Dat2Cell() first settles which cells stay empty, then converts by column, taking the
 * choices of list columns from List_Of(). Names are spelled by one loop that is given either the
 * radio's own character set or the wider one used after a read.
 */
#include "editors/channels/channel_columns.h"

#include "model/channels.h"
#include "model/frequency.h"
#include "model/tones.h"
#include "platform/qt_strings.h"

namespace zarvo {
namespace {

// Empty for a word that is neither a tone nor the lack of one.
QString Tone_Text(Tone_Word word) {
    if (word == 0 || word == Erased_Word)
        return "OFF";
    // Listed DCS words are tried before the numeric range, so a word found in the list is never
    // shown as a frequency.
    if (const std::optional<int> entry = Dcs_Entry(word))
        return Qt_Text(Tone_Name(*entry));
    return word >= 0x100 && word < 0x8000 ? Qt_Text(Tenths_Text(word)) : QString();
}

QString Received_Character(Byte code) {
    // The second set is ASCII less 48, for the digits and for A to U.
    if (code <= 9 || (code >= 17 && code <= 37))
        return QChar('0' + code);
    if (code == 251)
        return "+";
    if (code == 253)
        return "-";
    // Codes in neither set, such as 10 to 16, give no text, where adding 48 would give signs from
    // ':' to '@'.
    return code >= '0' && code <= 250 && QChar(code).isPrint() ? QChar(code) : QString();
}

QString Stored_Character(Byte code) {
    return Chann::Is_Name_Character(code) ? QChar(code) : QString();
}

QString Spelled(const Row& name, QString (*character)(Byte)) {
    QString text;
    // An erased first byte means no name at all. Further on, a code without a character adds
    // nothing, so the characters after it close up.
    if (name[Chann::Name.first] != Erased)
        for (const Byte code : Chann::Name.Of(name))
            text += character(code);
    return text;
}

}  // namespace

const List_Column& List_Of(int column) {
    // Built at the first call and kept, so the references handed out stay valid. The entries
    // follow the order of Column: Ptt_Id is two past Tx_Power and finds the third. Any column
    // outside the range makes at() throw.
    static const std::array<List_Column, Column::Name - Column::Tx_Power> lists{{
        {Chann::Tx_Power, {"HIGH", "LOW"}},
        {Chann::Narrow, {"W", "N"}},
        {Chann::Ptt_Id, {"OFF", "BOT", "EOT", "BOTH"}},
        {Chann::Busy_Lock, {"OFF", "ON"}},
        {Chann::Scan_Add, {"OFF", "ON"}},
        {Chann::Signal_Code, Numbers(1, 15)},
        {Chann::Opt_Signal, {"OFF", "DTMF", "2TONE", "5TONE"}},
        {Chann::Mute_Mode, {"QT", "AND", "OR"}},
        {Chann::Scrambler, {"OFF", "ON"}},
    }};
    return lists.at(column - Column::Tx_Power);
}

QString Chann_Dat2Cell(const Row& record, int column) {
    const bool tx_column = column == Column::Tx_Freq || column == Column::Tx_Tone;
    if (Chann::Is_Empty(record) || (tx_column && !Chann::Transmits(record)))
        return {};
    switch (column) {
        case Column::Band:
            return QString(Only_Band) + ' ';
        case Column::Rx_Freq:
            return Qt_Text(Cov_Bcd2Freq(Chann::Rx_Freq.Of(record)));
        case Column::Tx_Freq:
            return Qt_Text(Cov_Bcd2Freq(Chann::Tx_Freq.Of(record)));
        case Column::Rx_Tone:
            return Tone_Text(Chann::Rx_Tone.Get(record));
        case Column::Tx_Tone:
            return Trim(Tone_Text(Chann::Tx_Tone.Get(record)));
        case Column::Tx_Power:
            return List_Of(column).items[Chann::Is_Low_Power(record) ? 1 : 0];
        default:
            // A stored value past the last item gives an empty cell, since value() returns an
            // empty string there. For Ptt_Id, 2 gives "EOT".
            return List_Of(column).items.value(List_Of(column).bits.Get(record));
    }
}

QString Name_Text(const Row& name) {
    return Spelled(name, Stored_Character);
}

QString Received_Name_Text(const Row& name) {
    return Spelled(name, Received_Character);
}

}  // namespace zarvo
