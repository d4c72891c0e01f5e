/*
 * Lays out the optional settings and ties the controls to State.Edata through Bound. Lists, code
 * boxes, message lines and VFO frames are registered there while the window is built, and
 * Data2Form redraws them together with Bound.Show. The text boxes call Data2Form when they are
 * left, and the VFO frames receive it as a callback, so that a change made in one place appears
 * wherever else it matters.
 */
#include "editors/options/frm_option.h"

#include "platform/focus.h"
#include "platform/qt_strings.h"

namespace zarvo {
namespace {

Editor_Traits Option_Traits(Image& image) {
    const Memory memory = Memory::Of(image, Opt_Block);
    return {
        .title = {"可选参数编辑", "Optional Features"},
        .size = {1.48, 1.16},
        .read = Region_Reading(memory, {"可选参数读出正常 ！", "Read optional parameters in gear. "}),
        .write = Region_Writing(
            memory, 1,
            {"向对讲机写入可选参数完毕 ！", "Complete writing optional parameters to the transceiver."},
            {"可选参数写入完毕 ！", "Complete writing optional parameters "}),
        .reopens_save_dialog = true,
        .close_refusal = Do_Not_Close,
        .unloading = Editor_Traits::Stays_Open,
    };
}

// Only a warning: the code stays stored as it was typed. It is compared as a text, not as a number.
std::optional<Text> Ani_Fault(const QString& code) {
    if (Length(code) < 3 || Length(code) > 5)
        return Text{"身份码长度为 3 - 5 位 ！", "ANI ID code length is 3 to 5 digit."};
    // In text order "123" lies between the two limits although it is shorter, since '1' comes
    // after '0' and before '9'. "A12" lies beyond the upper one, because letters sort after
    // digits.
    if (code < "00000" || code > "99999")
        return Text{" 身份码的有效数字为 00000 - 99999 ", " Available ANI ID code from 00000 to 99999. "};
    return std::nullopt;
}

}  // namespace

frm_option::frm_option(const Desk& desk, Pon_Msg message)
    : Editor(desk, Option_Traits(desk.state.Edata)), Power_On_Message(message) {
    // The groups are needed during construction only. The message kind, in contrast, is kept as a
    // member, because Load_Default passes it to Opt_Default later.
    const Setting_Groups settings = List_Init(*this);

    QBoxLayout* tuning = Across({{New_Vfo_Frame(0), 1},
                                 {New_Vfo_Frame(1), 1},
                                 {Frame("Frame4", {}, Setting_Fields(settings.operation)), 1}});

    // If the message is not present, a gap three text lines high takes the place of its frame
    // below the display settings.
    QBoxLayout* display = Down({{Frame("Frame5", {}, Setting_Fields(settings.display)), 1}});
    if (message == Pon_Msg::Present)
        display->addWidget(Message_Frame());
    else
        display->addSpacing(3 * fontMetrics().height());
    Field_List* identity = Setting_Fields(settings.identity);
    Add_Code_Boxes(*identity);

    Set_Page(Down({{tuning, 15}, {Across({{display, 1}, {Frame("Frame6", {}, identity), 1}}), 8}}));
}

Vfo_Frame* frm_option::New_Vfo_Frame(int frame) {
    // emplace_back returns a reference into the vector, but auto* copies the pointer itself. The
    // callback below therefore stays valid when adding the next frame makes the vector grow.
    auto* vfo = Vfo_Frames.emplace_back(new Vfo_Frame(*this, State, frame, [this] { Data2Form(); }));
    Bound.Add([vfo] { vfo->Show(); });
    return vfo;
}

// The frames fit their frequencies into the radio's bands, as at the opening.
void frm_option::Show_Limits() {
    for (Vfo_Frame* vfo : Vfo_Frames)
        vfo->Show_Limits();
}

Field_List* frm_option::Setting_Fields(const std::vector<Setting>& settings) {
    auto* fields = new Field_List;
    // The items arrive in the window's language already, whereas the caption still holds both
    // languages and is resolved here by Say.
    for (const Setting& setting : settings)
        fields->Add(Label(setting.label, Say(setting.caption)),
                    Bound.List(setting.list, setting.items, Opt_Data(State.Edata, setting.slot)));
    return fields;
}

void frm_option::Add_Code_Boxes(Field_List& fields) {
    // Captures by reference, so it may be called only while this method runs. The handler it
    // installs outlives the method and for that reason captures just the window.
    const auto add = [&](const char* label, Text caption, const char* name, Opt_Slot slot) {
        // This window draws a code from an empty box up.
        Text_Box* box = Bound.Code_Box(name, Opt_Row(State.Edata, slot), /*any_key=*/true,
                                       Code_Redraw::Stores_Every_Code);
        box->On_Left = [this] { Data2Form(); };
        fields.Add(Label(label, Say(caption)), box);
        return box;
    };
    Text_Box* ani = add("Label_ANI", {"身份码", "ANI"}, "Text_ANI", Opt_Slot_ANI);
    add("Label_Send_Begin", {"按下发码", "Press PTT to Send"}, "Text_PttId_Begin", Opt_Slot_PttId_Begin);
    add("Label_Send_End", {"松开发码", "Release PTT to Send"}, "Text_PttId_End", Opt_Slot_PttId_End);

    // Replaces the handler that add has just installed, so it must come after that call and do the
    // redraw itself, with or without a fault.
    ani->On_Left = [this, ani] {
        // A code as it was drawn, from a radio or a file, is the user's to change, not to be held to.
        const std::optional<Text> fault = ani->Is_Changed() ? Ani_Fault(Trim(ani->text())) : std::nullopt;
        if (fault) {
            Tell({*fault, Prompt_Capital});
            Refocus(ani);
        }
        Data2Form();
    };
}

QWidget* frm_option::Message_Frame() {
    return Frame("Frame1", {},
                 Across({Label("Label_Ponmsg_Txt", Say({"开机显示字符", "Power-On Message"})),
                         Message_Line("Text_PON_MSG_U", 0), Message_Line("Text_PON_MSG_D", 1)}));
}

Text_Box* frm_option::Message_Line(const char* name, int line) {
    auto* box = new Text_Box(name, 10);
    box->setAlignment(Qt::AlignCenter);
    // Looks at the length alone and lets a key through while the trimmed text is shorter than
    // Pon_Msg_Length. Which characters can be shown is settled when the box is left.
    box->Keys = [](char32_t, const QString& text) { return Length(Trim(text)) < Pon_Msg_Length; };
    // Stores at every change, so the image is up to date even before the box is left.
    box->On_Change = [this, box, line] { Pon_Msg_Store(State.Edata, line, Narrow(box->text())); };
    box->On_Left = [this, box, line] {
        // Once more, now without the characters that the radio cannot show.
        if (box->Is_Changed())
            Pon_Msg_Store(State.Edata, line, Pon_Msg_Text(State.Edata, line));
        Data2Form();
    };
    Bound.Add([this, box, line] { box->Show(Qt_Text(Pon_Msg_Text(State.Edata, line))); });
    return box;
}

}  // namespace zarvo
