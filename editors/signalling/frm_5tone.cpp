/*
 * Edits the five-tone settings on two pages: the standards with their frequency tables, and the
 * codes with the delays and decode settings beside them. Picks and typed frames are stored in the
 * image, and Standard_Show and Codes_Show read them back into the grids. The frequency table is
 * apart from this: it follows the chosen standard and comes from fixed tables, not from the image.
 * Requests to load or save a signal file work on the image's settings block and are taken up while
 * no exchange runs. Closing the window stops these requests before the editor itself unloads.
 */
#include "editors/signalling/frm_5tone.h"

#include <QCheckBox>
#include <QProgressBar>

#include "app/files/number_file.h"
#include "editors/signalling/tone_common.h"
#include "model/characters.h"
#include "model/tone5.h"
#include "platform/layout.h"
#include "platform/qt_strings.h"

namespace zarvo {
namespace {

constexpr Text Standard_Headings{"^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 ",
                                 "^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone "};
constexpr Text Encode_Headings{"^ 信息码 |^第 1 帧编码|^第 2 帧编码|^第 3 帧编码|^使用标准",
                               "^ Code |^ Frame 1 |^ Frame 2 |^ Frame 3 |^ Standard "};
// The standard follows the last frame, so with three frames it is column 4, and both numbers move
// along if the frame count changes.
enum { First_Frame_Column = 1, Standard_Column = First_Frame_Column + Tone5::Frame_Count };

constexpr Message Five_Digits{{"编码位数为 5 位 ！", "Encode Digit is 5 Bits."}, Prompt_Quoted};
constexpr Message File_Loaded{
    {"信令参数从文件调入成功 ！", "The signal parameters have been loaded from the file."}, Prompt_Capital};
constexpr Message File_Saved{{"信令参数保存完毕 ！", "The signal parameters have been saved."},
                             Prompt_Capital};

// This and the next two functions turn a stored number into text and share one plain signature, so
// that a table can hold them and Items can call them.
QString Period_Text(int code) {
    return QString::number(Tone5::Period_Ms(code));
}

QString Digit_Text(int code) {
    return QChar(Tone5_Code2Chr(code));
}

QString Standard_Text(int standard) {
    return Qt_Text(Tone5_Std_Name(standard));
}

QStringList Standard_Names() {
    return Items(Tone5::Standard_Count, Standard_Text);
}

// Columns 1 to 3 of the standards grid.
struct Standard_Setting {
    Bit_Field bits;
    QString (*text)(int);
    // The list offers the stored values 0 to choices - 1; for the period these are the codes 0 to
    // 18.
    int choices;
};

// Standard_Show and Chann_Cell_Edit find a setting by its column, so the order must be that of the
// headings.
constexpr std::array<Standard_Setting, 3> Standard_Settings{{
    {Tone5::Period, Period_Text, 19},
    {Tone5::Group_Tone, Digit_Text, Tone5::Digit_Count},
    {Tone5::Repeat_Tone, Digit_Text, Tone5::Digit_Count},
}};

// Backspace passes even when the frame is full, or a fifth digit could not be corrected. Any other
// key must be a hex digit and find fewer than five characters in place.
bool Is_Frame_Key(char32_t key, const QString& text) {
    return key == Backspace ||
           (Cov_Hex2Val(Latin1(key)) != Erased && Length(Trim(text)) < Tone5::Frame_Digits);
}

Editor_Traits Five_Tone_Traits(Image& image) {
    return {
        .title = {"5音信令编解码参数编辑", "5 Tone Encode/Decode "},
        .size = {1.3, 1.25},
        // The tone tables go to the radio but are not fetched from it.
        .read = Signal_Reading(Memory::Of(image, Tone5_Settings_Block)),
        .write = Signal_Writing(Memory::Of(image, Tone5_Block)),
    };
}

}  // namespace

// The file requests are held back during an exchange, because both work on the same settings
// bytes. The image in State comes from the Editor base, which is set up before the members that
// use it.
frm_5tone::frm_5tone(const Desk& desk)
    : Editor(desk, Five_Tone_Traits(desk.state.Edata)),
      MSF_Chann(new Grid({.grid = "MSF_Chann", .list = "Combo_edit"}, Say(Standard_Headings),
                         Tone5::Standard_Count)),
      MSF_Encode(
          new Grid({"MSF_Encode", "Text_Encode", "Combo_Encode"}, Say(Encode_Headings), Tone5::Code_Count)),
      Combo_stxh(new Pick_List("Combo_stxh", Standard_Names())),
      Requests(desk.devices, {State.Open_Sig_Req, [this](const QString& path) { Signal_File_Read(path); }},
               {State.Save_Sig_Req, [this](const QString& path) { Signal_File_Write(path); }},
               [this] { return !Is_Exchanging(); }) {
    const std::vector<Tab> tabs{{Say({"标准", "Standard"}), Standards_Page()},
                                {Say({"编解码", "Encode"}), Encode_Page()}};
    // Changing the tab puts away an open editor before the cells under it are drawn again. The
    // redraw also brings back codes that a double click had hidden.
    Set_Page(Tab_Pages(tabs, 0, [this](int) {
        MSF_Encode->Drop_Editor();
        Codes_Show();
    }));
}

void frm_5tone::Data2Form() {
    for (int standard = 0; standard < Tone5::Standard_Count; ++standard)
        Standard_Show(standard);
    Codes_Show();
    Bound.Show();
    // A redraw can come while an exchange is running, and the progress bar must then stay in view.
    if (!Is_Exchanging())
        ProgressBar1->hide();
}

void frm_5tone::Load_Default() {
    Tone5_Default(State.Edata);
}

// The requests stop first, since their callbacks use this window and its image.
void frm_5tone::Form_Unload() {
    Requests.Stop();
    Editor::Form_Unload();
}

QWidget* frm_5tone::Standards_Page() {
    MSF_Chann->On_Click = [this](Cell cell) { Chann_Cell_Edit(cell); };
    // A pick here changes which frequencies are on view and stores nothing.
    Combo_stxh->On_Pick = [this](int standard) { Tone5_Freq_Show(standard); };

    auto* tones = new QGridLayout;
    tones->setSpacing(8);
    for (int digit = 0; digit < Tone5::Digit_Count; ++digit) {
        // The labels are collected in digit order, because Tone5_Freq_Show finds them by digit.
        QLabel* hertz = Label_freq.emplace_back(Label(Element("Label_freq", digit)));
        hertz->setFrameStyle(QFrame::StyledPanel);
        hertz->setAlignment(Qt::AlignCenter);
        // Eight digits go in one column, each with a code label and a frequency label. Digit 11
        // lands in row 11 % 8 = 3, with its code in column 2 * (11 / 8) = 2 and its frequency in
        // column 3.
        const int column = 2 * (digit / 8);
        tones->addWidget(Label(Element("Label_code", digit), Digit_Text(digit)), digit % 8, column);
        tones->addWidget(hertz, digit % 8, column + 1);
        tones->setColumnStretch(column + 1, 1);
    }
    // This has to follow the loop, as it writes to all the labels. It also gives them their first
    // texts, since Data2Form does not fill this table.
    Tone5_Freq_Show(0);

    QLayout* chosen =
        Down({Across({Label("Label_std_name", Say({"标准名称", "Standard Name"})), {Combo_stxh, 1}}),
              Frame({}, {}, tones), Gap{}});
    return Frame("Frame_std", Say({"5 TONE 标准频率", "5 TONE Standard Frequency"}),
                 Across({{MSF_Chann, 5}, {chosen, 4}}));
}

void frm_5tone::Standard_Show(int standard) {
    Cell cell{standard, 0};
    MSF_Chann->Set_Text(cell, Standard_Text(standard));
    for (const Standard_Setting& setting : Standard_Settings) {
        // Column 0 already holds the name, so the step comes before the text and the three
        // settings land in columns 1 to 3.
        ++cell.column;
        MSF_Chann->Set_Text(cell, setting.text(setting.bits.Get(Tone5::Standard_Row(State.Edata, standard))));
    }
}

// A click anywhere in a row also brings up the frequencies of its standard; column 0, the name,
// has nothing to edit.
void frm_5tone::Chann_Cell_Edit(Cell cell) {
    Tone5_Freq_Show(cell.row);
    if (cell.column == 0)
        return;
    const Standard_Setting& setting = Standard_Settings[cell.column - 1];
    // The items are made from the numbers 0 upwards, so the position is itself the value to store.
    // The setting may be held by reference, as it lies in a constant table that outlives the list.
    const auto pick = [this, cell, &setting](int position) {
        setting.bits.Set(Tone5::Standard_Row(State.Edata, cell.row), position);
        Standard_Show(cell.row);
    };
    MSF_Chann->Edit(cell, {.items = Items(setting.choices, setting.text), .pick = pick});
}

// The list is moved along with the labels, so a standard chosen by a click in the grid is also the
// one named above its frequencies.
void frm_5tone::Tone5_Freq_Show(int standard) {
    Combo_stxh->Show(standard);
    for (int digit = 0; digit < Tone5::Digit_Count; ++digit)
        Label_freq[digit]->setText(Qt_Text(Trim(Tone5_Text(standard, digit))));
}

QWidget* frm_5tone::Encode_Page() {
    // The rows are numbered from 1, while the code indexes used below start at 0.
    MSF_Encode->Number_Rows(1);
    MSF_Encode->On_Click = [this](Cell cell) { Encode_Cell_Edit(cell); };
    // Hides the code, which stays in memory and shows again at the next redraw.
    MSF_Encode->On_Number_Double_Click = [this](int code) {
        for (int column = First_Frame_Column; column <= Standard_Column; ++column)
            MSF_Encode->Set_Text({code, column}, {});
    };
    return Frame("Frame_Encode", Say({"5 TONE 编码", "5 Tone Encode"}),
                 Across({{MSF_Encode, 4}, {Encode_Settings(), 3}}));
}

QLayout* frm_5tone::Encode_Settings() {
    // The lists made here share the one settings row and differ in their bit fields.
    const auto list = [this](const char* name, const QStringList& items, Bit_Field bits) {
        return Bound.List(name, items, {Tone5::Settings_Row(State.Edata), bits}, Beyond_List::Shown_Empty);
    };

    const QStringList times = Numbers(0, 1000, 10);
    // The third name is spelled with a small e, so the names are listed and not built from the
    // frame number as the labels' names are.
    constexpr std::array delay_lists{"Combo_Enc_ys1", "Combo_Enc_ys2", "Combo_enc_ys3"};
    auto* delays = new Field_List;
    for (int frame = 0; frame < Tone5::Frame_Count; ++frame)
        delays->Add(Label(QString("Label_enc_ys%1").arg(frame + 1),
                          Say({"发送第%1组码前的延迟时间（MS）", "Delay %1 (MS) "}).arg(frame + 1)),
                    list(delay_lists[frame], times, Tone5::Delay(frame)));
    delays->Add(
        Label("Label_enc_ys4", Say({"各组码第1个音的拓展时长（MS）", "First Digit Extend Length (MS)"})),
        list("Combo_Enc_ys4", times, Tone5::First_Digit_Extension));

    auto* decoding = new Field_List;
    decoding->Add(Label("Label_Decode_Std", Say({"5 TONE 解码使用标准", "5 TONE Decode Standard "})),
                  list("Combo_Decode_Std", Standard_Names(), Tone5::Decode_Standard));
    decoding->Add(Label("Label_Reset_Time", Say({"解码复位时间（MS）", "Decode Reset Time(ms)"})),
                  list("Combo_Dec_Res_Time", Numbers(100, 8000, 100), Tone5::Reset_Time));

    return Down({
        Frame({}, {}, delays),
        Frame_Checks("Frame1", "Label_Decode_HJ", {"5 TONE 解码呼叫帧", "5 TONE Decode Call"},
                     "Check_Decode_HJ", Tone5::Call_Frame),
        Frame_Checks("Frame2", "Label_Decode_Disp", {"5 TONE 解码显示帧", "5 TONE Decode Disp"},
                     "Check_Decode_Disp", Tone5::Display_Frame),
        Frame("Frame3", {}, decoding),
        Gap{},
    });
}

// The function passed as bit gives the field for a frame's index, which lets the call frames and
// the display frames share this code. The check names count from 0, the captions from 1.
QWidget* frm_5tone::Frame_Checks(const char* frame, const char* label, Text caption, const char* checks,
                                 Bit_Field (*bit)(int)) {
    QBoxLayout* boxes = Across({});
    for (int index = 0; index < Tone5::Frame_Count; ++index)
        boxes->addWidget(Bound.Check(Element(checks, index), Say({"第 %1 帧", "%1 frame"}).arg(index + 1),
                                     {Tone5::Settings_Row(State.Edata), bit(index)}));
    return Frame(frame, {}, Down({Label(label, Say(caption)), boxes}));
}

// Draws all the codes from the image, so it also undoes the hiding by a double click and drops any
// text that was not stored.
void frm_5tone::Codes_Show() {
    for (int code = 0; code < Tone5::Code_Count; ++code) {
        const Row& row = Tone5::Code_Row(State.Edata, code);
        for (int frame = 0; frame < Tone5::Frame_Count; ++frame) {
            // A frame keeps one digit to a byte; their characters are joined without a gap into
            // the cell's text.
            const std::span<const Byte> digits = Tone5::Frame(frame).Of(row);
            MSF_Encode->Set_Text(
                {code, First_Frame_Column + frame},
                Items(Tone5::Frame_Digits, [&](int place) { return Digit_Text(digits[place]); }).join(""));
        }
        MSF_Encode->Set_Text({code, Standard_Column}, Standard_Text(Tone5::Code_Standard.Get(row)));
    }
}

void frm_5tone::Encode_Cell_Edit(Cell cell) {
    // This asks the grid and not the image, so a code hidden by a double click counts as blank
    // until the next redraw.
    const auto is_blank = [&](int column) {
        return Trim(MSF_Encode->Cell_Text({cell.row, column})).isEmpty();
    };
    // A click on a code's number also puts away a list left open on the standards page.
    if (cell.column == 0) {
        MSF_Chann->Drop_Editor();
        return;
    }
    // A code begins with its first frame. What it holds already stays within reach.
    if (cell.column != First_Frame_Column && is_blank(First_Frame_Column) && is_blank(cell.column))
        return;
    const auto pick = [this, cell](int standard) {
        Tone5::Code_Standard.Set(Tone5::Code_Row(State.Edata, cell.row), standard);
        Codes_Show();
    };
    MSF_Encode->Edit(cell, cell.column == Standard_Column
                               ? Cell_Editor{.items = Standard_Names(), .pick = pick}
                               : Frame_Editor(cell));
}

Cell_Editor frm_5tone::Frame_Editor(Cell cell) {
    // The span points at the frame's bytes in the image, and the editor's callbacks write through
    // it after this method has returned. Column 2 gives frame index 1.
    const std::span<Byte> digits =
        Tone5::Frame(cell.column - First_Frame_Column).Of(Tone5::Code_Row(State.Edata, cell.row));
    // A paste may bring more than a frame holds; what lies beyond it is not stored.
    const auto store = [digits](const QString& text) {
        // The whole frame is erased first, so a shorter text leaves no old digits behind it: 12
        // typed over 34567 gives 1, 2 and three erased bytes.
        Erase(digits);
        // Cutting the text to the span's size is also what keeps the copy from writing past the
        // frame into the bytes that follow.
        std::ranges::transform(Narrow(Left(Trim(text), std::ssize(digits))), digits.begin(), Cov_Hex2Val);
    };
    // Five digits or none are accepted, so a frame can be emptied; 123 brings the message and is
    // turned down.
    const auto is_whole = [this](const QString& text) {
        const bool whole = Trim(text).isEmpty() || Length(Trim(text)) == Tone5::Frame_Digits;
        if (!whole)
            Tell(Five_Digits);
        return whole;
    };
    // However the entry went, closing the editor draws the codes from the stored bytes.
    return {
        .shows = [](const QString& frame) { return Trim(frame); },
        .keys = Is_Frame_Key,
        .change = store,
        .accepts = is_whole,
        .closed = [this] { Codes_Show(); },
    };
}

// The file is read straight into the image's settings block, and the window is redrawn if the
// result was good.
void frm_5tone::Signal_File_Read(const QString& path) {
    if (Tell_Result(*this, File_Read(path, File_Form::Adj_File, Tone5_Settings_Block.Of(State.Edata)),
                    File_Loaded))
        Data2Form();
}

// The same block and file form are used as for loading, so a file saved here fits
// Signal_File_Read.
void frm_5tone::Signal_File_Write(const QString& path) {
    Show_All_Before_Sending(Main);
    Tell_Result(*this, File_Write(path, File_Form::Adj_File, Tone5_Settings_Block.Of(State.Edata)),
                File_Saved);
}

}  // namespace zarvo
