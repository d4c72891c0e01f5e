#include "app/status_bar.h"

#include "platform/layout.h"

namespace zarvo {
namespace {

// Counted from 1. Each value has its caption in the panel before it.
enum Value_Panel { Model = 2, Serial_Number = 4, Firmware = 6, Band_A = 8, Band_B = 10 };

constexpr std::pair<Value_Panel, Text> Captions[] = {
    {Model, {"机  型:", "Model:"}},
    {Serial_Number, {"序列号:", "S I M:"}},
    {Firmware, {"固体版本:", "MCU-Version:"}},
    {Band_A, {"频段-A", "Band-A"}},
    {Band_B, {"频段-B", "Band-B"}},
};

constexpr Text Fault{"联机故障 ！", "Communication fault."};

QString Printable(const std::string& bytes) {
    QString text = QString::fromLatin1(bytes.data(), std::ssize(bytes));
    for (QChar& character : text)
        if (!character.isPrint())
            character = ' ';
    return text;
}

QString Band_Text(int lowest, int highest) {
    return QString(" %1-- %2 MHZ").arg(lowest).arg(highest);
}

}  // namespace

Status_Bar::Status_Bar() {
    setObjectName("StatusBar1");
    setSizeGripEnabled(false);
    for (const int percent : {4, 6, 5, 15, 8, 7, 5, 10, 5, 10, 25}) {
        QLabel* panel = Label(Element(objectName(), static_cast<int>(Panels.size()) + 1));
        panel->setFrameStyle(QFrame::StyledPanel);
        panel->setIndent(1);
        // A permanent widget is not hidden by a menu's status tips.
        addPermanentWidget(panel, percent);
        Panels.push_back(panel);
    }
}

void Status_Bar::Show_Captions(bool chinese) {
    for (const auto& [value, caption] : Captions)
        Set_Panel(value - 1, caption.In(chinese));
}

void Status_Bar::Show_Radio(const Ident_Reply& radio) {
    Set_Panel(Model, Printable(radio.model));
    Set_Panel(Serial_Number, Printable(radio.serial_number));
    Set_Panel(Firmware, Printable(radio.firmware));
    Set_Panel(Band_A, Band_Text(radio.limits.Vhf_Min, radio.limits.Vhf_Max));
    Set_Panel(Band_B, Band_Text(radio.limits.Uhf_Min, radio.limits.Uhf_Max));
}

void Status_Bar::Clear_Radio() {
    for (const auto& [value, caption] : Captions)
        Set_Panel(value, {});
}

void Status_Bar::Show_Ident_Fault(bool chinese) {
    Set_Panel(Serial_Number - 1, Text("状态:", "Stat:").In(chinese));
    Set_Panel(Serial_Number, Fault.In(chinese));
}

void Status_Bar::Show_Exchange_Fault(bool chinese) {
    Set_Panel(Model, Fault.In(chinese));
}

void Status_Bar::Set_Panel(int number, const QString& text) {
    Panels[number - 1]->setText(text);
}

}  // namespace zarvo
