/*
 * Edits the two-tone codes on two pages, one with a grid of tone pairs to send, the other with a
 * grid of decode entries above four tone boxes. An edit is written into the image and the affected
 * cells are then drawn from it again, so the grids hold no data of their own. Dec_Code_Sel links
 * the parts of the decode page: a click on a row sets it, and the tone boxes show and store the
 * tones of that code. A refused tone is reported after the redraw, so that the typed text can be
 * put back on show.
 */
#include "editors/signalling/frm_2tone.h"

#include "editors/signalling/tone2_entry.h"
#include "editors/signalling/tone_common.h"
#include "platform/focus.h"
#include "platform/layout.h"
#include "platform/qt_strings.h"
#include "platform/refusal.h"

namespace zarvo {
namespace {

// These are positions in the constructor's list of tabs and must keep its order.
enum { Encode_Tab, Decode_Tab };

constexpr Text Encode_Headings{"^ 信息码 |^ 第 1 个频率(HZ) |^ 第 2 个频率(HZ) ",
                               "^ Code|^ 1st Frequency(HZ)|^ 2nd Frequency(HZ)"};
// Both languages need the same thirteen columns: the code, then a group of three for each of the
// four entries.
constexpr Text Decode_Headings{
    "^ 信息码|^解码1|^   响 应 方 式  |^提示|^解码2|^   响 应 方 式  |^提示|"
    "^解码3|^   响 应 方 式  |^提示|^解码4|^   响 应 方 式  |^提示",
    "^ Code|^Dec_1|^    Response   |^Alert|^Dec_2|^   Response   |^Alert|"
    "^Dec_3|^   Response   |^Alert|^Dec_4|^   Response   |^Alert"};
constexpr Text Tones_Of_Code{"%1 解码信息两音频率", "%1 Decode 2 Tone Frequency"};

constexpr Message No_Tone{{"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！", "Frequency range 300Hz to 3000Hz"},
                          Prompt_Quoted};
constexpr const char* Tone_Keys = "0123456789.";

struct Tone_Field {
    const char* box;
    const char* label;
    Text caption;
};

// An entry's place is the tone number that its box stores to.
constexpr std::array<Tone_Field, Tone2::Tone_Count> Tone_Fields{{
    {"Text_A", "Label_A_tone", {"A 音（HZ）", "A Tone( HZ )"}},
    {"Text_B", "Label_B_Tone", {"B 音（HZ）", "B Tone( HZ )"}},
    {"Text_C", "Label_C_Tone", {"C 音（HZ）", "C Tone( HZ )"}},
    {"Text_D", "Label_D_Tone", {"D 音（HZ）", "D Tone( HZ )"}},
}};

// Column 1 + b of the decode grid shows byte b of the code's row.
Tone2::Entry_Byte Kind_Of(int column) {
    // With three columns to an entry, column 5 gives (5 - 1) % 3 = 1, the second byte of the
    // second entry. Column 0, the code number, must not be passed.
    return static_cast<Tone2::Entry_Byte>((column - 1) % Tone2::Entry_Bytes);
}

// The radio is read and written over the same block, unlike the five-tone editor.
Editor_Traits Two_Tone_Traits(Image& image) {
    const Memory memory = Memory::Of(image, Tone2_Block);
    return {
        .title = {"2 TONE 编解码参数编辑", "2 TONE"},
        .size = {1.2, 1.25},
        .read = Signal_Reading(memory),
        .write = Signal_Writing(memory),
    };
}

}  // namespace

frm_2tone::frm_2tone(const Desk& desk)
    : Editor(desk, Two_Tone_Traits(desk.state.Edata)),
      MSF_Encode(new Grid({"MSF_Encode", "Text_Encode"}, Say(Encode_Headings), Tone2::Code_Count)),
      MSF_Decode(
          new Grid({.grid = "MSF_Decode", .list = "Combo_Decode"}, Say(Decode_Headings), Tone2::Code_Count)) {
    // Both pages are built before the tab callback is handed over, because it uses the title frame
    // and the tone boxes that Decode_Page creates.
    const std::vector<Tab> tabs{{Say({"编码", "Encode"}), Encode_Page()},
                                {Say({"解码", "Decode"}), Decode_Page()}};
    Set_Page(Tab_Pages(tabs, Encode_Tab, [this](int tab) {
        // Opening the decode page starts again at the first code, so the title and the boxes are
        // reset together.
        if (tab == Decode_Tab) {
            Frame_Dec_xx->setTitle(Say(Tones_Of_Code).arg(" 1"));
            Edata_Load(0);
        }
    }));
}

// Draws both pages from the image, which also brings back decode entries hidden by a double click
// on their number. The selected code is kept, so a redraw after a tone edit does not jump to
// another one.
void frm_2tone::Data2Form() {
    for (int code = 0; code < Tone2::Code_Count; ++code) {
        for (const int which : {0, 1})
            MSF_Encode->Set_Text({code, 1 + which},
                                 Encode_Tone_Text(Tone2::Encode_Row(State.Edata, code), which));
        Decode_Row_Show(code);
    }
    Edata_Load(Dec_Code_Sel);
    Bound.Show();
}

void frm_2tone::Load_Default() {
    Tone2_Default(State.Edata);
}

// Hidden entries are still in memory and go to the radio with the rest, so they are put back on
// show first.
void frm_2tone::Show_Before_Sending() {
    for (int code = 0; code < Tone2::Code_Count; ++code)
        Decode_Row_Show(code);
}

QWidget* frm_2tone::Encode_Page() {
    MSF_Encode->Number_Rows(1);
    // The keys start from code 1's first tone; nothing is opened for editing until a click.
    MSF_Encode->Rest_On({0, 1});
    MSF_Encode->On_Click = [this](Cell cell) { Encode_Cell_Edit(cell); };

    auto* fields = new Field_List;
    // The three lists share one timing row of the image and differ in their bit fields.
    const auto add = [&](const char* label, Text caption, const char* list, Bit_Field bits) {
        fields->Add(Label(label, Say(caption)),
                    Bound.List(list, Numbers(0, 1000, 10), {Tone2::Timing_Row(State.Edata), bits}));
    };
    add("Label_1st", {"发送第 1 个频率时间长度（MS）", "1st Tone Duration(MS)"}, "Combo_Enc_ys1",
        Tone2::First_Duration);
    add("Label_2nd", {"发送第 2 个频率时间长度（MS）", "2nd Tone Duration(MS)"}, "Combo_Enc_ys2",
        Tone2::Second_Duration);
    add("Label_gap", {"前后两个频率的间隔时长 （MS）", "Gap of Tone (MS)"}, "Combo_enc_ys3", Tone2::Gap);
    return Frame("Frame_Encode", Say({"2 TONE 编码", "2 TONE Encode"}),
                 Across({{MSF_Encode, 3}, {Down({Frame({}, {}, fields), Gap{}}), 2}}));
}

void frm_2tone::Encode_Cell_Edit(Cell cell) {
    if (cell.column == 0)
        return;
    // The cell is captured by value, as the commit runs after this method has returned. Column 1
    // is the pair's tone 0 and column 2 its tone 1.
    const auto commit = [this, cell](const QString& text) {
        const bool tone = Enter_Encode_Tone(Tone2::Encode_Row(State.Edata, cell.row), cell.column - 1, text);
        Data2Form();
        // Data2Form has just filled the cell with the stored tone, so the refused text must be put
        // in after it.
        if (!tone) {
            Tell(No_Tone);
            Show_Refused(*MSF_Encode, cell, text);
        }
    };
    // The keys keep out letters and signs; the range is checked at the commit.
    MSF_Encode->Edit(cell, {.keys = Only_Keys(Tone_Keys), .commit = commit});
}

QWidget* frm_2tone::Decode_Page() {
    MSF_Decode->Number_Rows(1);
    for (int column = 1; column <= Tone2::Entries.count; ++column)
        MSF_Decode->Make_Room(column, Entry_Items(Kind_Of(column), State.Lang_Chn));
    MSF_Decode->On_Click = [this](Cell cell) { Decode_Cell_Edit(cell); };
    // Picks the code and hides its entries, which stay in memory and show again at the next redraw.
    MSF_Decode->On_Number_Double_Click = [this](int code) {
        for (int column = 1; column <= Tone2::Entries.count; ++column)
            MSF_Decode->Set_Text({code, column}, {});
    };

    QBoxLayout* tones = Across({});
    for (int tone = 0; tone < Tone2::Tone_Count; ++tone) {
        const Tone_Field& field = Tone_Fields[tone];
        // Edata_Load finds a box by its tone number, so the boxes must be added in that order.
        Tone_Boxes.push_back(Tone_Box(field.box, tone));
        tones->addLayout(Down({Label(field.label, Say(field.caption)), Tone_Boxes.back()}));
    }
    // The title starts with code 1 to match the initial Dec_Code_Sel of 0.
    Frame_Dec_xx = Frame("Frame_Dec_xx", Say(Tones_Of_Code).arg(" 1"), tones);

    QLayout* reset =
        Down({Label("Label_Reset", Say({"复位时间（MS）", "Reset_Time (MS)"})),
              Bound.List("Combo_Dec_Res_Time", Numbers(100, 8000, 100), Tone2::Reset_Time(State.Edata))});
    return Frame(
        "Frame_Decode", Say({"2 TONE 解码", "2 TONE Decode"}),
        Down({{MSF_Decode, 1}, Across({{Frame_Dec_xx, 4}, {Down({Gap{}, Frame({}, {}, reset)}), 1}})}));
}

Text_Box* frm_2tone::Tone_Box(const char* name, int tone) {
    auto* box = new Text_Box(name);
    box->Keys = [tone_key = Only_Keys(Tone_Keys)](char32_t key, const QString& text) {
        return tone_key(key, text) && Length(Trim(text)) < 7;
    };
    // The code is looked up when the box is left, not when it is built, so the tone goes to the
    // code selected at that moment.
    box->On_Left = [this, box, tone] {
        // Copied first, because Data2Form writes the stored tones into all four boxes.
        const QString typed = box->text();
        const bool refused = box->Is_Changed() && !Enter_Decode_Tone(State.Edata, Dec_Code_Sel, tone, typed);
        Data2Form();
        if (refused) {
            Tell(No_Tone);
            Show_Refused(*box, typed);
            Refocus(box);
        }
    };
    return box;
}

// A click in any column, the number included, selects the code and loads its tones; a list opens
// just for the entry columns.
void frm_2tone::Decode_Cell_Edit(Cell cell) {
    Frame_Dec_xx->setTitle(Say(Tones_Of_Code).arg(cell.row + 1));
    Edata_Load(cell.row);
    if (cell.column == 0)
        return;

    const Tone2::Entry_Byte kind = Kind_Of(cell.column);
    const auto pick = [this, cell, kind](int position) {
        // Column 1 is byte 0 of the row. What a list position means depends on the kind of byte,
        // so Entry_Value translates it.
        Tone2::Decode_Row(State.Edata, cell.row)[cell.column - 1] = Entry_Value(kind, position);
        Decode_Row_Show(cell.row);
    };
    // An entry without a tone pair is no entry, so the rest of it is not left on show.
    const Action closed = [this, cell, kind] {
        // Stepping back by the kind reaches the entry's first column: column 6 is kind 2, which
        // leads to column 4, the second tone pair. If that is empty, the cell's text goes but its
        // byte stays.
        if (MSF_Decode->Cell_Text({cell.row, cell.column - kind}).isEmpty())
            MSF_Decode->Set_Text(cell, {});
    };
    MSF_Decode->Edit(cell, {.items = Entry_Items(kind, State.Lang_Chn), .pick = pick, .closed = closed});
}

void frm_2tone::Decode_Row_Show(int code) {
    const Row& row = Tone2::Decode_Row(State.Edata, code);
    for (int column = 1; column <= Tone2::Entries.count; ++column)
        MSF_Decode->Set_Text({code, column}, Entry_Text(Kind_Of(column), row[column - 1], State.Lang_Chn));
}

// The selection and the boxes change together, so that a tone typed next is stored to the code on
// show. The frame's title is left to the callers.
void frm_2tone::Edata_Load(int code) {
    Dec_Code_Sel = code;
    for (int tone = 0; tone < Tone2::Tone_Count; ++tone)
        Tone_Boxes[tone]->Show(Decode_Tone_Text(Tone2::Tone_Row(State.Edata, code), tone));
}

}  // namespace zarvo
