#include "app/main_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolBar>

#include "app/data_dialogs.h"
#include "app/dialogs.h"
#include "app/whole_radio.h"
#include "app/window_names.h"
#include "platform/keys.h"
#include "platform/layout.h"

namespace zarvo {
namespace {

constexpr QSize Least_Screen{1020, 767};
constexpr Message Screen_Advice{"建议将计算机的显示模式设置为 1024 X 768 ", Prompt.chn};
// For a start-up behind other windows, where the first editor is not drawn.
constexpr Duration Drawing_Patience = 500ms;
// The user who ends the program is asked nothing: a text typed and not yet stored goes unchecked.
constexpr Form::Typed Quitting = Form::Typed::Dropped;

QIcon Picture(const QString& name, int pixels) {
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(":/icons/" + name + ".svg").render(&painter);
    painter.end();
    return pixmap;
}

void Withhold(QAction* item) {
    item->setEnabled(false);
    item->setVisible(false);
}

}  // namespace

MDImain::MDImain(Shared_State& state, Devices& devices, Edition edition)
    : Variant(std::move(edition)), Main{state, devices, *new Form_Host, *new Status_Bar}, Ident(Main) {
    setObjectName("MDImain");
    setWindowIcon(Picture("zarvo", 96));
    // Qt would offer to hide the toolbar, with no way to bring it back.
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(&Main.windows);
    setStatusBar(&Main.status_bar);
    Build_Menus();
    Build_Toolbar();
    Reach_Commands_By_Keys(*this);
}

MDImain::~MDImain() {
    // The windows refer to our members, so they must go first.
    delete centralWidget();
}

void MDImain::MDIForm_Load() {
    Factory_Default(Main.state, Variant.power_on_message);
    Switch_Language(true);
    frm_adj->setText(Variant.alignment_item_at_start);

    setGeometry(screen()->availableGeometry());
    showMaximized();
    if (screen()->size().expandedTo(Least_Screen) != screen()->size())
        Msg_Box(this, Screen_Advice, true);

    // A port that does not open is told before the first editor, which waits for the box. The opening
    // sequence goes out a byte at a time on a timer, and the first drawing of the window would hold it
    // up; so it waits until the first editor is on the screen.
    After_Boxes(this, [this] {
        Ident.Port_Probe();
        Ident.Ident_Restart_Held();
        After_Boxes(this, [this] {
            Load_Editor(Variant.start_editor);
            Main.windows.After_Drawn(Variant.start_editor, Main.devices, Drawing_Patience,
                                     [this] { Ident.Ident_Release(); });
        });
    });
}

void MDImain::Load_Editor(const char* name) {
    Main.windows.Load(name, [this, name] { return Variant.editors.at(name)(Main); });
}

void MDImain::closeEvent(QCloseEvent* event) {
    const Action close_again = [this] {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    };
    // A window whose exchange runs may refuse, or warn first. When the last one has gone, we close again.
    if (const QStringList open = Main.windows.Names(); !open.isEmpty())
        Main.windows.Unload(open, close_again, Quitting);
    // Nor does the program end while a packet that has begun is going out: a radio would take whatever
    // follows a cut one, the next start's opening too, for its rest.
    event->setAccepted(Main.windows.Names().isEmpty() && Ident.Ident_Stop(close_again) &&
                       After_Last_Packets(Main, close_again));
}

void MDImain::Build_Menus() {
    QMenuBar* bar = menuBar();
    // A desktop's shared menu bar cannot hold the items that are commands themselves.
    bar->setNativeMenuBar(false);
    const Action save = Fresh(Window::Save_Data, Form_save_chann(Main));
    const Action exit = [this] { close(); };

    QMenu* file = Add_Menu("File", {"文件", "File"});
    Add_Item(file, "File_New", {"新建", "New"});
    Add_Item(file, "File_Open", {"打开", "Open"}, Fresh(Window::Open_Data, Form_open_chann(Main)));
    Add_Item(file, "File_save", {"保存", "Save"}, save)->setEnabled(false);
    Add_Item(file, "File_saveas", {"另存为", "Save As"}, save);
    Add_Item(file, "File_exit", {"退出", "Exit"}, exit);

    Add_Item(bar, "fm_chann_edit", {"FM-频道", "FM-Radio"}, Instead_Of_Channels(Window::FM));
    Add_Item(bar, "chann_edit", {"信道编辑", "Channel"}, Editor_Command(Window::Channels));
    Add_Item(bar, "sys_edit", {"可选参数", "Option"}, Editor_Command(Window::Options));

    QMenu* signalling = Add_Menu("sig_edit", {"信令编辑", "Signal"});
    Add_Item(signalling, "Sig_dtmf", "DTMF", Editor_Command(Window::Dtmf));
    Add_Item(signalling, "Sig_2tone", "2 TONE", Editor_Command(Window::Two_Tone));
    Add_Item(signalling, "Sig_5tone", "5 TONE", Editor_Command(Window::Five_Tone));

    frm_adj = Add_Item(bar, "frm_adj", {"调整参数", "Adjust"}, Editor_Command(Window::Alignment));
    if (!Variant.offers_alignment)
        Withhold(frm_adj);

    QMenu* program = Add_Menu("Program", {"编程", "Program"});
    Add_Item(program, "Prog_read", {"从对讲机读取数据", "Read from radio"},
             Fresh(Window::Read_Radio, Make<Form_Comm_Read>()));
    Add_Item(program, "Prog_write", {"向对讲机写入数据", "Write to radio"},
             Fresh(Window::Write_Radio, Make<Form_Comm_Write>()));

    Add_Item(bar, "proc_setup", {"端口设置", "Communication"}, [this] {
        Main.windows.Load(Window::Port_Setup, [this] { return new Form_setup(Main, Ident); });
    });

    QMenu* language = Add_Menu("Language_Setup", {"语言", "Language"});
    Language_chn = Add_Item(language, "Language_chn", "中文", [this] { Switch_Language(true); });
    Language_eng = Add_Item(language, "Language_eng", "English", [this] { Switch_Language(false); });
    Language_chn->setCheckable(true);
    Language_eng->setCheckable(true);

    Withhold(Add_Item(bar, "about", {"关于", "About"},
                      [this] { Main.windows.Show(Window::About, Make<frmAbout>()); }));
    Add_Item(bar, "Menu_Exit", {"退出", "Exit"}, exit);
}

void MDImain::Build_Toolbar() {
    const Action exit = [this] {
        Main.windows.Unload(
            {Window::Band_Type, Window::Channels, Window::Options, Window::About}, [this] { close(); },
            Quitting);
    };
    const std::pair<const char*, Action> buttons[] = {
        {"open", Fresh(Window::Open_Data, Form_open_chann(Main))},
        {"save", Fresh(Window::Save_Data, Form_save_chann(Main))},
        {"edit_option", Instead_Of_Channels(Window::Options)},
        {"edit_chann", Instead_Of_Channels(Window::Channels)},
        {"edit_dtmf", Instead_Of_Channels(Window::Dtmf)},
        {"read", Fresh(Window::Read_Radio, Make<Form_Comm_Read>())},
        {"write", Fresh(Window::Write_Radio, Make<Form_Comm_Write>())},
        {"exit", exit},
    };

    auto* toolbar = Named<QToolBar>("Toolbar1");
    toolbar->setMovable(false);
    toolbar->setIconSize({24, 24});
    for (const auto& [key, command] : buttons) {
        QAction* button = toolbar->addAction(Picture(key, qRound(24 * devicePixelRatio())), {});
        button->setObjectName(key);
        connect(button, &QAction::triggered, this, command);
    }
    addToolBar(toolbar);
}

QMenu* MDImain::Add_Menu(const char* name, Text caption) {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    Captions.push_back({menu->menuAction(), caption});
    return menu;
}

QAction* MDImain::Add_Item(QWidget* menu, const char* name, Text caption, const Action& command) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(name);
    if (command)
        connect(item, &QAction::triggered, this, command);
    Captions.push_back({item, caption});
    return item;
}

// Windows that are open keep their captions.
void MDImain::Switch_Language(bool chinese) {
    Main.state.Lang_Chn = chinese;
    Language_chn->setChecked(chinese);
    Language_eng->setChecked(!chinese);
    for (const auto& [item, caption] : Captions)
        item->setText(caption.In(chinese));
    Main.status_bar.Show_Captions(chinese);
    setWindowTitle(Variant.title.In(chinese));
}

Action MDImain::Editor_Command(const char* name) {
    return [this, name] { Load_Editor(name); };
}

Action MDImain::Instead_Of_Channels(const char* name) {
    return [this, name] { Main.windows.Unload({Window::Channels}, Editor_Command(name)); };
}

Action MDImain::Fresh(const char* name, Form_Host::Maker make) {
    return [this, name, make = std::move(make)] { Main.windows.Reload(name, make); };
}

}  // namespace zarvo
