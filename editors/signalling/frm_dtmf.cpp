/*
 * Lays the DTMF rows of State.Edata out as one page, encoding on the left and decoding on the
 * right. The constructor calls the frame builders, which create their controls through Bound or
 * Sign_List and tie them to a row or to some bits of one. Data2Form then only has to call
 * Bound.Show to bring the controls in line with the image. Code boxes do the same when the user
 * leaves them. The tables at the top pair widget names and captions with rows, so their order is
 * the order on screen.
 */
#include "editors/signalling/frm_dtmf.h"

#include <QCheckBox>

#include "model/characters.h"
#include "model/dtmf.h"
#include "platform/layout.h"
#include "platform/qt_strings.h"

namespace zarvo {
namespace {

struct Code {
    const char* box;
    const char* label;
    Text caption;
    Dtmf::Row_Name row;
};

constexpr Code Function_Codes[] = {
    {"Text_XC", "Label_xc", {"巡 查 码", "Inspection"}, Dtmf::Inspection},
    {"Text_JT", "Label_jt", {"监 听 码", "Monitor"}, Dtmf::Monitor},
    {"Text_BJ", "Label_bj", {"报 警 码", "Alarm"}, Dtmf::Alarm},
    {"Text_YY", "Label_yy", {"遥 晕 码", "Stun"}, Dtmf::Stun},
    {"Text_YB", "Label_yb", {"遥 毙 码", "Kill"}, Dtmf::Kill},
    {"Text_KJ", "Label_kj", {"开 机 码", "Revive"}, Dtmf::Revive},
};

// The name in checks is a stem to which the index of a right is added; rights names the byte whose
// low five bits hold the rights.
struct Control_Id {
    Code code;
    const char* checks;
    Bit_Field rights;
};

constexpr Control_Id Control_Ids[] = {
    {{"Text_MID", "Label_PID", {"主控ID码", "Master Control ID"}, Dtmf::Master_Id},
     "Check_M",
     Dtmf::Master_Rights},
    {{"Text_SID", "Label_SID", {"副控ID码", "Vice Control ID"}, Dtmf::Vice_Id}, "Check_S", Dtmf::Vice_Rights},
};

// The position is the bit number that Dtmf::Right uses, so the order is fixed: "Kill" stands at 3
// and labels bit 3. Alarm has a code but no right, and so is absent here.
constexpr std::array<Text, Dtmf::Right_Count> Right_Names{
    {{"巡查", "Inspection"}, {"监听", "Monitor"}, {"遥晕", "Stun"}, {"遥毙", "Kill"}, {"开机", "Revive"}}};

// One Memory serves both directions, so reading and writing cover the same 32 rows.
Editor_Traits Dtmf_Traits(Image& image) {
    const Memory memory = Memory::Of(image, Dtmf_Block);
    return {
        .title = {"DTMF 编解码参数编辑", "DTMF Encode/Decode "},
        .size = {1.3, 1.55},
        .read = Region_Reading(memory, {"DTMF 信令参数读出正常 ！", "Read DTMF Signal parameters in gear. "}),
        .write = Region_Writing(memory, 1,
                                {"向对讲机写入 DTMF 信令参数完毕 ！",
                                 "Complete writing DTMF Signal parameters to the transceiver."},
                                {"DTMF 信令参数写入完毕 ！", "Complete writing DTMF Signal parameters "}),
        .default_resets_progress = false,
        .unloading = Editor_Traits::Stays_Open,
    };
}

}  // namespace

// The image is taken from desk because State belongs to the base, which is not built yet when its
// arguments are worked out.
frm_dtmf::frm_dtmf(const Desk& desk) : Editor(desk, Dtmf_Traits(desk.state.Edata)) {
    QWidget* encode = Encode_Frame();
    QWidget* decode = Frame("Frame_Decode", Say({"DTMF 解码", "DTMF Decode"}),
                            Down({{Function_Frame(), 6}, {Control_Frame(), 5}, {Decode_Settings(), 4}}));
    Set_Page(Across({{encode, 1}, {decode, 1}}));
}

// Changes the image only; the controls are not redrawn here.
void frm_dtmf::Load_Default() {
    Dtmf_Default(State.Edata);
}

QWidget* frm_dtmf::Encode_Frame() {
    auto* groups = new Field_List;
    groups->Add(Label("Label_encode_xh", Say({"编码码组", "Number"})),
                Label("Label_tx_encode", Say({"发送编码", " Code "})));
    // Rows and widget names count from 0, the numbers on screen from 1. The last group is shown as
    // 15 and lies in row 14, right before the timing row.
    for (int group = 0; group < Dtmf::Group_Count; ++group) {
        QLabel* number = Label(Element("Label_xh", group), QString::number(group + 1));
        number->setAlignment(Qt::AlignCenter);
        groups->Add(number, Code_Box(Element("Text_tx_Encode", group), Dtmf::First_Group + group));
    }

    Row& timing = Dtmf::Row_Of(State.Edata, Dtmf::Timing);
    // From 50 to 2000 in steps of 10 there are 196 values, so a position among them fits in the
    // one byte that each time has.
    const QStringList times = Numbers(50, 2000, 10);
    QLayout* settings = Down({
        Label("Label_dtmf_ontime", Say({"发码持续时间（MS）", "DTMF Speed (On Time)"})),
        Bound.List("Combo_Enc_ys1", times, {timing, Dtmf::On_Time}),
        Label("Label_dtmf_offtime", Say({"发码间断时间（MS）", "DTMF Speed (Off Time)"})),
        Bound.List("Combo_Enc_ys2", times, {timing, Dtmf::Off_Time}),
        Gap{},
        Frame("Frame_State", Say({"本机状态", "State"}),
              Down({Bound.Check("Check_RX", Say({"接收禁止", "RX Disable"}), Control(Dtmf::Rx_Disable)),
                    Bound.Check("Check_Tx", Say({"发射禁止", "TX Disable"}), Control(Dtmf::Tx_Disable))})),
    });
    settings->setContentsMargins(8, 4, 0, 0);
    return Frame("Frame_Encode", Say({"DTMF 编码", "DTMF Encode"}), Across({{groups, 1}, settings}));
}

QWidget* frm_dtmf::Function_Frame() {
    auto* fields = new Field_List;
    for (const Code& code : Function_Codes)
        fields->Add(Label(code.label, Say(code.caption)), Code_Box(code.box, code.row));
    return Frame("Frame_jm", {}, fields);
}

// Column 0 holds the ID labels and code boxes, columns 1 to 5 the rights, with their captions in
// row 0. An ID takes two rows, its label above its box: the master's are rows 0 and 1, the vice's
// 2 and 3.
QWidget* frm_dtmf::Control_Frame() {
    QCheckBox* enabled =
        Bound.Check("Check_Ctrl_En", Say({"接受主副ID控制", "Function Control by master and vice ID code"}),
                    Control(Dtmf::Id_Control));
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(8);
    table->setColumnStretch(0, 1);
    const auto add_governed = [&](QWidget* control, int row, int column, Qt::Alignment alignment) {
        table->addWidget(control, row, column, alignment);
        // A check box starts unchecked and emits toggled only when its state changes. If the image
        // has the control off, no signal comes, so the disabled state must be set here first.
        control->setEnabled(false);
        connect(enabled, &QCheckBox::toggled, control, &QWidget::setEnabled);
    };

    for (int right = 0; right < Dtmf::Right_Count; ++right)
        table->addWidget(Label(Element("Label_xcjtyyybkj", right), Say(Right_Names[right])), 0, 1 + right,
                         Qt::AlignCenter);
    int row = 0;
    for (const Control_Id& id : Control_Ids) {
        table->addWidget(Label(id.code.label, Say(id.code.caption)), row, 0, Qt::AlignCenter);
        add_governed(Code_Box(id.code.box, id.code.row), row + 1, 0, {});
        // The box for right 3 of the vice ID is bit 3 of byte 2. A stored 3 there ticks inspection
        // and monitor, bits 0 and 1.
        for (int right = 0; right < Dtmf::Right_Count; ++right)
            add_governed(Bound.Check(Element(id.checks, right), {}, Control(Dtmf::Right(id.rights, right))),
                         row + 1, 1 + right, Qt::AlignCenter);
        row += 2;
    }
    return Frame("Frame_Ctrl", Say({"控制ID码及控制权限", "Control ID code and control right"}),
                 Down({enabled, table}));
}

QLayout* frm_dtmf::Decode_Settings() {
    auto* fields = new Field_List;
    fields->Add(Label("Label_Group_code", Say({"群呼码", "Group Code"})),
                Sign_List("Combo_Dec_qh", Dtmf::Group_Code));
    fields->Add(Label("Label_Dec_Space_Code", Say({"码组间隔码", "Space Code"})),
                Sign_List("Combo_Dec_Space_Code", Dtmf::Separator));
    fields->Add(
        Label("Label_Rece_End_ProcDelay", Say({"收码结束延迟处理时间(ms)", "Delay processing time (ms)"})),
        Bound.List("Combo_Dec_Proc_Ys", Numbers(100, 4000, 100), Control(Dtmf::Process_Delay)));
    fields->Add(Label("Label_Reset_Time", Say({"复位时间(ms)", "Reset Time(ms)"})),
                Bound.List("Combo_Dec_Res_Time", Numbers(100, 8000, 100), Control(Dtmf::Reset_Time)));
    return fields;
}

Text_Box* frm_dtmf::Code_Box(const QString& name, int row) {
    Text_Box* box = Bound.Code_Box(name, Dtmf::Row_Of(State.Edata, row));
    // Redraws from the image, so that the box shows what the row holds and not what was typed.
    box->On_Left = [this] { Data2Form(); };
    return box;
}

// Stores the DTMF code of its item, not the item's position.
Pick_List* frm_dtmf::Sign_List(const char* name, Bit_Field bits) {
    auto* list = new Pick_List(name, {"*", "#", "A", "B", "C", "D"});
    const Field field = Control(bits);
    // Picking "A" stores 13, though its position is 2. The text must not be empty, as front()
    // needs a character.
    list->On_Pick = [list, field](int) { field.Set(Cov_Chr2Dtmf(Narrow(list->currentText()).front())); };
    // The way back, run by Bound.Show: 12 selects "#", and a code above 15 gives the empty text.
    Bound.Add([list, field] { list->Show(Qt_Text(Cov_Dtmf2Chr(field.Get()))); });
    return list;
}

// Dtmf::Control is the row number, 31; the bare name is this method.
Field frm_dtmf::Control(Bit_Field bits) {
    return {Dtmf::Row_Of(State.Edata, Dtmf::Control), bits};
}

}  // namespace zarvo
