/*
 * Builds dialogs as Form windows whose constructors fill the controls, from the shared state where
 * there is a choice to make. In the port and band dialogs nothing is written back until Confirm,
 * so Cancel just unloads. The port dialog then restarts the identification and stays open until
 * that calls back, while the band dialog closes at once. The about window changes no state and
 * starts an external tool on request.
 */
#include "app/dialogs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>

#include "model/lang_text.h"
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/system.h"
#include "platform/system_devices.h"

namespace zarvo {
namespace {

constexpr QPoint Above_Middle{0, -33};

// Confirm and Cancel under the content.
void Lay_Out(Form& dialog, QWidget* content, const Action& confirm) {
    // Cancel is the one button that unloads here. The confirm action has to close the dialog
    // itself, which lets Form_setup put that off until the port has answered.
    dialog.setLayout(Down({
        {content, 1},
        Across({
            Gap{},
            Button("Command_ok", dialog.Say({"确 定", "Confirm"}), confirm),
            Button("Command1", dialog.Say({"取 消", "Cancel"}), [&dialog] { dialog.Unload(); }),
            Gap{},
        }),
    }));
    dialog.layout()->setContentsMargins(12, 12, 12, 12);
    dialog.layout()->setSpacing(12);
}

// A port's button names the device behind it as well: whole where the button has room, else cut in the
// middle, so that both the folder and the device's own name show. The path is shown as it is: an "&" in it
// is no shortcut.
class Port_Option final : public QRadioButton {
public:
    // The full device name is kept in Device for good, while the button's text may hold a cut one.
    // Each resize therefore cuts from the whole name again, and a button that grows gets the lost
    // part back.
    explicit Port_Option(int number) : Com(QString("COM%1").arg(number)), Device(Port_Device(number)) {
        setObjectName(QString("Option%1").arg(number));
        // A long path widens neither the button nor the dialog: it is cut instead.
        setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
        Show_Caption(Device);
    }

    // Measured from the whole name and not from the text on show. Otherwise a caption once cut
    // would ask for less room and could never widen again.
    QSize sizeHint() const override { return Hint_For(Caption(Device)); }
    QSize minimumSizeHint() const override { return Hint_For(Caption(Ellipsis)); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QRadioButton::resizeEvent(event);
        // The caption with an empty device, such as "COM3  ()", gives the width of all that cannot
        // be cut, and the rest is room for the name. A very narrow button makes the difference
        // negative, hence the lower limit of 0 below.
        const int room = width() - Hint_For(Caption({})).width();
        Show_Caption(fontMetrics().elidedText(Device, Qt::ElideMiddle, std::max(room, 0)));
    }

private:
    static constexpr QChar Ellipsis{0x2026};

    QString Caption(const QString& device) const {
        // For COM3 on "/dev/ttyUSB0" this gives "COM3  (/dev/ttyUSB0)". Where the device is itself
        // called COM3, the brackets would only repeat it, and the argument is ignored. Both values
        // go into one arg call, so a "%1" within a device name is not replaced in turn.
        return Device == Com ? Com : QString("%1  (%2)").arg(Com, device);
    }
    // Doubling comes last, so that Caption returns the text as the user sees it, which is also
    // what Hint_For measures.
    void Show_Caption(const QString& device) { setText(Caption(device).replace('&', "&&")); }
    // What the button needs for the caption: the text, its indicator and their margins.
    QSize Hint_For(const QString& caption) const {
        // Takes the style's own hint, removes the width of the present text and adds that of the
        // wanted caption. With a hint of 150, a present text of 120 and a caption of 80, the
        // result is 150 - 120 + 80 = 110.
        const QSize own = QRadioButton::sizeHint();
        // Measured with TextShowMnemonic because text() holds doubled "&" signs, which are drawn
        // as one. The wanted caption has them single, so the plain horizontalAdvance fits it.
        const int own_text = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
        return {own.width() - own_text + fontMetrics().horizontalAdvance(caption), own.height()};
    }

    QString Com;
    QString Device;
};

std::optional<QString> System_Information_Tool() {
    // PATH is used as the complete path of the program. The second key yields a folder, to which
    // the program's name must be added. Without either value the caller gets nullopt and tells the
    // user.
    if (auto path = GetKeyValue(R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)", "PATH"))
        return path;
    if (const auto folder = GetKeyValue(R"(SOFTWARE\Microsoft\Shared Tools Location)", "MSINFO"))
        return *folder + R"(\MSINFO32.EXE)";
    return std::nullopt;
}

}  // namespace

Form_setup::Form_setup(const Desk& desk, Identification& identification)
    : Form(desk.state, Border::Close_Only) {
    setWindowTitle(Say({"通讯端口设置", "Communication Port Setup"}));

    Ports = new QButtonGroup(this);
    auto* table = new QGridLayout;
    table->setContentsMargins(16, 8, 16, 8);
    // The port number doubles as the button's id, so checkedId gives the port without conversion.
    // Columns fill downwards, six to each: COM8 lands in row 7 % 6 = 1 and column 7 / 6 = 1,
    // counted from 0.
    for (int number = 1; number <= Port_Count; ++number) {
        auto* option = new Port_Option(number);
        option->setChecked(number == State.Comm_Port);
        Ports->addButton(option, number);
        table->addWidget(option, (number - 1) % 6, (number - 1) / 6);
    }

    Lay_Out(*this, Frame("Frame1", Say({"端口设置", "Port Setup"}), table), [this, &desk, &identification] {
        // The port is stored before the restart is asked for. The callback holds a QPointer
        // because the user may have cancelled by the time it runs, and the dialog may be gone.
        State.Comm_Port = Ports->checkedId();
        desk.status_bar.Clear_Radio();
        // A failed port leaves the dialog open, so that the user can pick another or cancel.
        identification.Ident_Restart([dialog = QPointer(this)] {
            if (dialog)
                dialog->Unload();
        });
    });
}

void Form_setup::Form_Load() {
    // No button is checked if the stored port matches none of the numbers, and the focus is then
    // left as it is.
    if (QAbstractButton* current = Ports->checkedButton())
        current->setFocus();
}

QRect Form_setup::Place(const Workspace& space) const {
    return space.Centred(Size_Share{1.9, 2}.Of(space.client)).translated(Above_Middle);
}

Form_type::Form_type(const Desk& desk) : Form(desk.state, Border::Fixed) {
    setWindowTitle(Say({"频段类型", "Band Type"}));

    auto* types = new Pick_List("Combo_type", QStringList(Band_Name.begin(), Band_Name.end()));
    QLabel* limits = Label("Label_band");
    types->On_Pick = [limits](int type) {
        limits->setText(QString("  %1 --  %2").arg(Band_Lim[type].Vhf_Min).arg(Band_Lim[type].Vhf_Max));
    };
    types->Show(State.Band_Type);
    // Called by hand so that the label has its limits from the start, and not just after the first
    // pick.
    types->On_Pick(State.Band_Type);

    Lay_Out(*this, Frame("Frame1", {}, Across({types, {limits, 1}})), [this, types] {
        // The list position indexes Band_Name and Band_Lim alike, so the two tables must keep the
        // same order. A pick changes the label alone; type and limits reach the shared state
        // together, here.
        State.Band_Type = types->currentIndex();
        State.Limits.Vhf_Min = Band_Lim[State.Band_Type].Vhf_Min;
        State.Limits.Vhf_Max = Band_Lim[State.Band_Type].Vhf_Max;
        Unload();
    });
}

frmAbout::frmAbout(const Desk& desk) : Form(desk.state, Border::Fixed) {
    setWindowTitle(Say({"关于", "About"}));

    QLabel* picture = Label("picIcon");
    picture->setPixmap(desk.windows.windowIcon().pixmap(48));
    QLabel* warning = Label("lblDisclaimer", Say(About_Text[3]));
    warning->setWordWrap(true);
    // The size follows the font: at a height of 16 pixels the wrapped text gets 320 by 80.
    warning->setFixedSize(QSize(20, 5) * fontMetrics().height());
    auto* line = Named<QFrame>("Line1");
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    setLayout(Down({
        Across({picture,
                {Down({Label("lblTitle", Say(About_Text[0])), Label("lblVersion", Say(About_Text[1])),
                       Label("lblDescription", Say(About_Text[2]))}),
                 1}}),
        line,
        Across({warning, Down({Button("cmdOk", Say(About_Text[4]), [this] { Unload(); }),
                               Button("cmdSysInfo", Say(About_Text[5]), [this] { StartSysInfo(); })})}),
    }));
    layout()->setContentsMargins(16, 16, 16, 12);
    layout()->setSpacing(12);
}

QRect frmAbout::Place(const Workspace& space) const {
    return space.Centred(space.natural).translated(Above_Middle);
}

void frmAbout::StartSysInfo() {
    const std::optional<QString> tool = System_Information_Tool();
    // startDetached returns false if the program cannot be started, so a stale registry entry ends
    // in the same message as a missing one.
    if (!tool || !QProcess::startDetached(*tool, {}))
        Tell({.text = "此时系统信息不可用", .title = "", .icon = Message::No_Icon});
}

}  // namespace zarvo
