/*
 * Surrounds an editor's page with a scroll area, a progress line and a button row, and routes each
 * button through the checks it needs. A derived constructor passes its traits up, builds its page
 * and ends with Set_Page, which reads those traits to make the buttons. Commands that change
 * memory go through the virtual Load_Default or Clear and then call Data2Form, so the window is
 * always redrawn from memory and not from the command.
 */
#include "app/editor.h"

#include <QProgressBar>
#include <QScrollArea>
#include <QTabBar>

#include "app/data_dialogs.h"
#include "platform/focus.h"
#include "platform/layout.h"

namespace zarvo {

Editor::Editor(const Desk& desk, Editor_Traits traits)
    : Radio_Form(desk, Border::Sizable), Traits(std::move(traits)) {
    setWindowTitle(Say(Traits.title));
}

void Editor::Set_Page(QLayout* page) {
    auto* content = new QWidget;
    content->setLayout(page);
    page->setContentsMargins({});
    auto* scroller = new QScrollArea;
    scroller->setFrameStyle(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    // Lets the page grow with the window. Scroll bars appear once the window is smaller than the
    // page's minimum size.
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);

    ProgressBar1->setFixedHeight(fontMetrics().height());
    setLayout(Down({{scroller, 1}, Across({{ProgressBar1, 1}, {Label_tr_count, 1}}), Button_Row()}));
    ProgressBar1->hide();
}

QLayout* Editor::Tab_Pages(const std::vector<Tab>& tabs, int first, const std::function<void(int)>& chosen) {
    TabStrip1 = Named<QTabBar>("TabStrip1");
    TabStrip1->setExpanding(false);
    QBoxLayout* stack = Down({TabStrip1});
    for (const Tab& tab : tabs) {
        TabStrip1->addTab(tab.caption);
        // Several tabs may share one page, which must enter the layout once. For the same reason
        // the code compares pages and not tab numbers: if tabs 0 and 1 share a page and first is
        // 1, tab 0 must not hide it.
        if (stack->indexOf(tab.page) < 0)
            stack->addWidget(tab.page, 1);
        if (tab.page != tabs[first].page)
            tab.page->hide();
    }
    // Set before the signal is connected, so that `chosen` does not run while the derived editor
    // is still being constructed.
    TabStrip1->setCurrentIndex(first);

    // The tabs are captured by copy, since the caller's vector need not live as long as the
    // window.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this, tabs, chosen](int current) {
        // Comes while the old page is still visible, so that its control can commit what was typed
        // before it is hidden.
        Leave_Control();
        // Or Qt would hand the focus to whichever control comes next, and hiding the page would leave it.
        TabStrip1->setFocus();
        for (const Tab& tab : tabs)
            tab.page->setVisible(tab.page == tabs[current].page);
        chosen(current);
    });
    return stack;
}

QLayout* Editor::Button_Row() {
    const Button_Captions& captions = Traits.captions;
    QBoxLayout* row = Across({Gap{}});
    // Every shown button brings a stretch after it, and the row begins with a gap. A hidden button
    // gets no stretch, or it would leave a double space in the row.
    const auto add = [row](QPushButton* button, bool shown = true) {
        row->addWidget(button);
        if (shown)
            row->addStretch(1);
        else
            button->hide();
    };

    add(Command("Command_read", captions.read, &Busy, [this] { Start(Traits.read); }));
    add(Command("Command_write", captions.write, &Busy, [this] { Command_write_Click(); }));
    if (captions.clear)
        add(Command("Command_Clear", *captions.clear, &Do_Not_Clear, [this] { Command_Clear_Click(); }));
    add(Command("Command_def", captions.factory, Traits.default_waits_for_radio ? &Busy : nullptr,
                [this] { Command_def_Click(); }));
    add(Command("Command_save", captions.save, &Busy, [this] { Command_save_Click(); }), Traits.offers_files);
    add(Command("Command_open", captions.open, &Busy, [this] { Command_open_Click(); }), Traits.offers_files);

    // A click does not take the focus, so that no message about a box can keep it from closing the window.
    QPushButton* close = Button("Command_close", Say(captions.close), [this] { Command_close_Click(); });
    close->setFocusPolicy(Qt::TabFocus);
    add(close);
    return row;
}

// A button that first commits what was typed, and does nothing more if that needs a message.
QPushButton* Editor::Command(const char* name, Text caption, const Message* guard, const Action& command) {
    // The guard is kept as a pointer and read at each click, so it must point to something that
    // outlives the window, as the constants Busy and Do_Not_Clear do. A null guard lets the
    // command run at any time. The typed text is committed first, so the command works on memory
    // that already includes it.
    return Button(name, Say(caption), [this, guard, command] {
        if (Leave_Control() && !(guard && Refuses(*guard)))
            command();
    });
}

void Editor::Command_write_Click() {
    if (Is_Fit_To_Write())
        Start(Traits.write);
}

void Editor::Command_Clear_Click() {
    Reset_Progress();
    Clear();
    Data2Form();
}

void Editor::Command_def_Click() {
    if (Traits.default_resets_progress)
        Reset_Progress();
    Load_Default();
    Data2Form();
}

void Editor::Command_open_Click() {
    if (Traits.reopens_open_dialog)
        Main.windows.Reload(Window::Open_Data, Form_open_chann(Main));
    else
        Main.windows.Show(Window::Open_Data, Form_open_chann(Main));
}

void Editor::Command_save_Click() {
    if (Traits.reopens_save_dialog)
        Main.windows.Reload(Window::Save_Data, Form_save_chann(Main));
    else
        Main.windows.Show(Window::Save_Data, Form_save_chann(Main));
}

void Editor::Command_close_Click() {
    // The editor's own name comes first in the list, followed by the windows that are to close
    // with it.
    if (!Refuses(Traits.close_refusal))
        Main.windows.Unload(QStringList(objectName()) + Traits.closes_too);
}

QRect Editor::Place(const Workspace& space) const {
    return space.Centred(Traits.size.Of(space.outer));
}

bool Editor::Form_QueryUnload() {
    // Under Closes the test stops before Refuses, so no message appears and the window goes.
    // Warns_And_Closes shows the message and still returns true. Stays_Open returns false while
    // Refuses holds, and true otherwise.
    const bool warned = Traits.unloading != Editor_Traits::Closes && Refuses(Do_Not_Close);
    return !warned || Traits.unloading == Editor_Traits::Warns_And_Closes;
}

}  // namespace zarvo
