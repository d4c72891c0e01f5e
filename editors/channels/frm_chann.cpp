/*
 * Shows the channel records in a grid and turns clicks on its cells into changes of State.Edata.
 * Chann_Cell_Edit chooses a Cell_Editor by column, and the callbacks of that editor write to the
 * image and redraw the cell or the row. The image holds the data and the grid is a view of it,
 * with one exception: a band picked for an empty row exists only as cell text until an RX
 * frequency is entered. Checks for a band therefore go through Is_Set, which reads the grid, and a
 * redraw of such a row has to take care not to lose it.
 */
#include "editors/channels/frm_chann.h"

#include "editors/channels/channel_columns.h"
#include "editors/channels/channel_exchange.h"
#include "editors/entry_messages.h"
#include "model/channels.h"
#include "platform/layout.h"
#include "platform/qt_strings.h"
#include "platform/refusal.h"

namespace zarvo {
namespace {

Editor_Traits Channel_Traits(Image& image) {
    return {
        .title = {"信道参数编辑", "Channel Information"},
        .size = {1.06, 1.26},
        .captions = {.write = {"写 入", "Write"},
                     .clear = Text{"清 除", "Clear"},
                     .factory = {"出厂值", "Default"},
                     .save = {"保 存", "Save"},
                     .open = {"打 开", "Open"},
                     .close = {"关 闭", "Close"}},
        .read = Channel_Reading(image),
        .write = Channel_Writing(image),
        .default_waits_for_radio = false,
        .default_resets_progress = false,
        .close_refusal = Do_Not_Close_Spaced,
        .unloading = Editor_Traits::Warns_And_Closes,
        .closes_too = {Window::Open_Data, Window::Save_Data},
    };
}

}  // namespace

frm_chann::frm_chann(const Desk& desk)
    : Editor(desk, Channel_Traits(desk.state.Edata)),
      MSF_Chann(new Grid({"MSF_Chann", "Text_Edit", "Combo_edit"}, Say(Chann_Headings), Chann_Count)) {
    MSF_Chann->Number_Rows(0);
    MSF_Chann->Make_Room(Column::Band, {Only_Band});
    // Relies on the list columns lying side by side from Tx_Power up to Name. A column of another
    // kind placed among them would be passed to List_Of here, and again by List_Editor.
    for (int column = Column::Tx_Power; column < Column::Name; ++column)
        MSF_Chann->Make_Room(column, List_Of(column).items);
    MSF_Chann->On_Click = [this](Cell cell) { Chann_Cell_Edit(cell); };
    Set_Page(Down({MSF_Chann}));
}

void frm_chann::Data2Form() {
    for (int channel = 0; channel < Chann_Count; ++channel)
        Row_Show(channel);
    // Unlike Show_Read, a full redraw moves the current cell, to the number column of the last
    // channel.
    MSF_Chann->Rest_On({Chann_Count - 1, Column::Number});
}

void frm_chann::Load_Default() {
    Chann_Default(State.Edata);
}

void frm_chann::Clear() {
    for (int channel = 0; channel < Chann_Count; ++channel)
        Chann_Row_Erase(State.Edata, channel);
}

void frm_chann::Show_Read() {
    // Taken first, because drawing erases the names of the empty channels.
    const QStringList names = Items(
        Chann_Count, [this](int channel) { return Received_Name_Text(Chann_Name(State.Edata, channel)); });
    // Only the rows are drawn: the current cell stays where the user left it.
    for (int channel = 0; channel < Chann_Count; ++channel) {
        Row_Show(channel);
        // Row_Show has just filled this cell in the form that Name_Text gives, so the received
        // form must be set after it.
        MSF_Chann->Set_Text({channel, Column::Name}, names[channel]);
    }
}

void frm_chann::Row_Show(int channel) {
    // A reference into the image, not a copy: if the row is erased below, the cells are drawn from
    // its erased state.
    const Row& record = Chann_Rec(State.Edata, channel);
    if (Chann::Is_Empty(record))
        Chann_Row_Erase(State.Edata, channel);
    for (int column = Column::Band; column < Column::Name; ++column)
        MSF_Chann->Set_Text({channel, column}, Chann_Dat2Cell(record, column));
    MSF_Chann->Set_Text({channel, Column::Name}, Name_Text(Chann_Name(State.Edata, channel)));
}

void frm_chann::Chann_Cell_Edit(Cell cell) {
    // Taken from the grid, so a band that was only just picked already opens the RX tone and the
    // list columns, although the record is still empty.
    const bool has_band = Is_Set(cell.row, Column::Band);
    switch (cell.column) {
        case Column::Number:
            break;
        case Column::Band:
            MSF_Chann->Edit(cell, Band_Editor(cell.row));
            break;
        case Column::Rx_Freq:
        case Column::Tx_Freq:
            MSF_Chann->Edit(cell, Freq_Editor(cell));
            break;
        case Column::Rx_Tone:
        case Column::Tx_Tone:
            // The TX tone asks for more than the RX tone: the row must show an RX frequency as
            // well as a band.
            if (has_band && (cell.column == Column::Rx_Tone || Is_Set(cell.row, Column::Rx_Freq)))
                MSF_Chann->Edit(cell, Tone_Editor(cell));
            break;
        case Column::Name:
            MSF_Chann->Edit(cell, Name_Editor(cell));
            break;
        default:
            if (has_band)
                MSF_Chann->Edit(cell, List_Editor(cell));
    }
}

// The record has no band: picking one only opens an empty row for entry.
Cell_Editor frm_chann::Band_Editor(int channel) {
    const auto pick = [this, channel](int) {
        if (Is_Set(channel, Column::Band))
            return;
        // Clears the cells and any leftovers of the empty row. The band is written afterwards,
        // because this redraw would blank it again.
        Row_Show(channel);
        MSF_Chann->Set_Text({channel, Column::Band}, Only_Band);
    };
    return {.items = {Only_Band}, .shows = [](const QString& band) { return Trim(band); }, .pick = pick};
}

Cell_Editor frm_chann::Freq_Editor(Cell cell) {
    // Enter takes the text out of the editor, commits it as confirmed and then moves on. The move
    // comes last because After looks at the RX cell, which the commit may have redrawn. If
    // Drop_Editor yields no text, nothing is committed, but the move is still made.
    const Action enter = [this, cell] {
        if (const std::optional<QString> text = MSF_Chann->Drop_Editor())
            Commit_Freq(cell, {*text, Confirmed_By::Enter});
        MSF_Chann->Go_To(After(cell));
    };
    return {.commit = [this, cell](const QString& text) { Commit_Freq(cell, {text}); }, .enter = enter};
}

void frm_chann::Commit_Freq(Cell cell, const Freq_Entry& entry) {
    Row& record = Chann_Rec(State.Edata, cell.row);
    const bool is_rx = cell.column == Column::Rx_Freq;
    const std::optional<Message> message = is_rx ? Enter_Rx_Freq(State.Edata, cell.row, entry, State.Limits)
                                                 : Enter_Tx_Freq(record, entry, State.Limits);
    // A row that still waits for its RX frequency keeps the band that was picked for it.
    if (is_rx || !Chann::Is_Empty(record))
        Row_Show(cell.row);
    // Follows the redraw, since Row_Show rewrites the cells of the row and would cover a refused
    // text shown earlier.
    if (message) {
        Tell(*message);
        Show_Refused(*MSF_Chann, cell, entry.text);
    }
}

Cell_Editor frm_chann::Tone_Editor(Cell cell) {
    // Used by picking and typing alike. Entered in the RX column, a word goes to both tones;
    // entered in the TX column, it changes the TX tone alone. A TX tone that differs must
    // therefore be entered after the RX tone.
    const auto store = [this, cell](Tone_Word word) {
        Row& record = Chann_Rec(State.Edata, cell.row);
        // The TX tone follows the RX tone.
        if (cell.column == Column::Rx_Tone)
            Chann::Rx_Tone.Set(record, word);
        Chann::Tx_Tone.Set(record, word);
        Row_Show(cell.row);
    };
    const auto commit = [store](const QString& text) {
        // A text that gives no tone word leaves both the record and the row as they were.
        if (const std::optional<Tone_Word> word = Typed_Tone(text))
            store(*word);
    };
    return {
        .items = Items(Tone_Count, [](int entry) { return Qt_Text(Trim(Tone_Name(entry))); }),
        .shows = [](const QString&) { return QString(); },
        .keys = Only_Keys("0123456789.DNIdni"),
        .pick = [store](int entry) { store(Word_Of_Tone(entry)); },
        .commit = commit,
        .enter = [this, cell] { MSF_Chann->Go_To(After(cell)); },
    };
}

Cell_Editor frm_chann::List_Editor(Cell cell) {
    const List_Column& list = List_Of(cell.column);
    // The callback runs after this method has returned and still refers to the list, so List_Of
    // must return a reference to data that outlives the editor. The position picked is both the
    // value stored and the index of the text shown.
    const auto pick = [this, cell, &list](int position) {
        list.bits.Set(Chann_Rec(State.Edata, cell.row), position);
        MSF_Chann->Set_Text(cell, list.items[position]);
    };
    return {.items = list.items, .pick = pick, .enter = [this, cell] { MSF_Chann->Go_To(After(cell)); }};
}

Cell_Editor frm_chann::Name_Editor(Cell cell) {
    const auto commit = [this, cell](const QString& text) {
        // A row counts as in use if its band cell is filled or its record is not empty. For any
        // other row the typed text is dropped and an empty name is stored.
        const bool exists =
            Is_Set(cell.row, Column::Band) || !Chann::Is_Empty(Chann_Rec(State.Edata, cell.row));
        const QString name = exists ? Typed_Name(text) : QString();
        Store_Name(Chann_Name(State.Edata, cell.row), name);
        MSF_Chann->Set_Text(cell, name);
        // Measures what was typed, not what was stored. The name is already in the image by now,
        // so the message informs without holding anything back.
        if (Length(Trim(text)) > Chann::Name.count)
            Tell(Name_Too_Long);
    };
    // Name is the last column, so Enter closes the box here instead of asking After for a next
    // cell.
    return {.commit = commit, .enter = [this] { MSF_Chann->Hide_Text_Box(); }};
}

// Where Enter leads: along the row, or from an empty channel on to the next.
Cell frm_chann::After(Cell cell) const {
    // With no RX frequency in the row, Enter in the TX column of row 5 leads to the band of row 6,
    // and in row 199 to the band of row 199 itself. Otherwise the column goes up by one without a
    // check, which holds because the name editor does not call this.
    if (cell.column == Column::Tx_Freq && !Is_Set(cell.row, Column::Rx_Freq))
        return {std::min(cell.row + 1, Chann_Count - 1), Column::Band};
    return {cell.row, cell.column + 1};
}

bool frm_chann::Is_Set(int channel, int column) const {
    return !MSF_Chann->Cell_Text({channel, column}).isEmpty();
}

}  // namespace zarvo
