/*
 * Runs the grid of FM stations. A click opens an editor on a frequency or name cell, and its
 * commit passes through the fm_entry functions into the station's row in State.Edata and from
 * there back to the grid. A frequency commit redraws the whole row, because a station that becomes
 * empty shows no name either, while a name commit sets just its own cell.
 */
#include "editors/fm/frm_FM.h"

#include "editors/entry_messages.h"
#include "editors/fm/fm_entry.h"
#include "model/fm.h"
#include "platform/layout.h"
#include "platform/qt_strings.h"
#include "platform/refusal.h"

namespace zarvo {
namespace {

enum { Freq_Column = 1, Name_Column };

constexpr Text Headings{"^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    ",
                        "^FM  Channel|^ Receive Frequency (MHZ)|^ FM Station Name  "};

Editor_Traits FM_Traits(Image& image) {
    const Memory memory = Memory::Of(image, FM_Block);
    Editor_Traits traits{
        .title = {"FM 收音机频道编辑", "FM Radio Information"},
        .size = {1.45, 1.8},
        .captions = {.clear = Text{"清  除", "Clear"}, .factory = "默认"},
        .read = Region_Reading(memory, {" FM 收音机参数读出正常 ！", "Read FM Radio parameters in gear. "}),
        .write = Region_Writing(
            memory, 1, {"向对讲机写入参数完毕 ！", "Complete writing Signal parameters to the transceiver."},
            {"收音机参数写入完毕 ！", "Complete writing Signal parameters "}),
        .reopens_open_dialog = true,
        .reopens_save_dialog = true,
        .default_waits_for_radio = false,
        .default_resets_progress = false,
        .close_refusal = Do_Not_Close_Spaced,
        .unloading = Editor_Traits::Warns_And_Closes,
        .closes_too = {Window::Open_Data, Window::Save_Data},
    };
    // Region_Reading and Region_Writing return finished exchanges, so the port message is put in
    // afterwards, the same for both directions.
    traits.read.port_error = traits.write.port_error = Port_Setting_Error;
    return traits;
}

}  // namespace

frm_FM::frm_FM(const Desk& desk)
    : Editor(desk, FM_Traits(desk.state.Edata)),
      MSF_Chann(new Grid({"MSF_Chann", "Text_Edit"}, Say(Headings), FM_Count)) {
    MSF_Chann->Number_Rows(1);
    MSF_Chann->Rest_On({0, 0});
    MSF_Chann->On_Click = [this](Cell cell) { Chann_Cell_Edit(cell); };
    Set_Page(Down({MSF_Chann}));
}

void frm_FM::Data2Form() {
    for (int station = 0; station < FM_Count; ++station)
        Row_Show(station);
}

void frm_FM::Load_Default() {
    FM_Default(State.Edata);
}

void frm_FM::Clear() {
    std::ranges::fill(FM_Block.Of(State.Edata), Row{});
}

void frm_FM::Row_Show(int station) {
    const Row& record = FM_Rec(State.Edata, station);
    MSF_Chann->Set_Text({station, Freq_Column}, Cov_Freq(record));
    MSF_Chann->Set_Text({station, Name_Column}, FM_Name_Text(record));
}

void frm_FM::Chann_Cell_Edit(Cell cell) {
    // The callbacks hold the cell by value because they run after this method has returned. A
    // click on the number column opens no editor.
    if (cell.column == Freq_Column)
        MSF_Chann->Edit(cell, {.commit = [this, cell](const QString& text) { Commit_Freq(cell.row, text); }});
    else if (cell.column == Name_Column)
        MSF_Chann->Edit(cell, {.commit = [this, cell](const QString& text) { Commit_Name(cell.row, text); }});
}

void frm_FM::Commit_Freq(int station, const QString& text) {
    const bool in_range = Enter_FM_Freq(FM_Rec(State.Edata, station), text);
    // Drawn whether or not the entry was accepted, and before the refused text is shown. After an
    // entry of 120 the row holds 87 MHz, and that is what this draws.
    Row_Show(station);
    if (!in_range) {
        Tell(Rx_Out_Of_Range);
        Show_Refused(*MSF_Chann, {station, Freq_Column}, text);
    }
}

void frm_FM::Commit_Name(int station, const QString& text) {
    const QString typed = Typed_FM_Name(text);
    // Comes before the check for an empty station, so an overlong name is reported there too,
    // although nothing is then stored: a station needs its frequency before it can take a name.
    if (typed.size() > FM_Name_Length)
        Tell(Name_Too_Long);

    Row& record = FM_Rec(State.Edata, station);
    if (FM::Is_Empty(record))
        return;
    // Cutting can leave a blank at the end, hence the second trim: "RADIO 12" is cut to "RADIO "
    // and becomes "RADIO". The cut also keeps the length within the indent table of Store_FM_Name.
    const QString name = Trim(typed.left(FM_Name_Length));
    Store_FM_Name(record, name);
    MSF_Chann->Set_Text({station, Name_Column}, name);
}

}  // namespace zarvo
