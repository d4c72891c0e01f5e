// The whole program in the test's own process: real windows, found by name, clicked and typed into.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>

#include <memory>

#include "app/main_window.h"
#include "app/window_names.h"
#include "edition/editions.h"
#include "platform/grid.h"
#include "tests/support/bytes.h"
#include "tests/support/test_devices.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zarvo {

using namespace std::chrono_literals;

// Message boxes, each as "title|text".
using Said = QStringList;

inline const Said Said_Busy{"Operate prompt|Read-write operating with transceiver ."};

class App_Test : public testing::Test {
protected:
    App_Test();
    ~App_Test() override;

    // As the user finds the program a moment after starting it.
    void Launch(Edition edition = Premium_Edition());
    // Launched, switched to English, with no window open and the start-up band limits.
    void Start(Edition edition = Premium_Edition());

    // Controls are looked for in the window that was opened or named last.
    void Open(const char* editor);
    void Open(const char* name, const Form_Host::Maker& make);
    void Use(const char* window) { Scope = window; }
    // Brings another window to the front, then this one again.
    void Reactivate();
    Form_Host& Windows() { return Main->Lent().windows; }
    bool Is_Open(const char* window) { return Windows().Find(window) != nullptr; }

    template <class Widget = QWidget>
    Widget& Find(const QString& name) {
        const QWidget* window = Windows().Find(Scope);
        auto* widget = dynamic_cast<Widget*>(window ? window->findChild<QWidget*>(name) : nullptr);
        if (!widget)
            throw std::runtime_error("no " + name.toStdString() + " in " + Scope);
        return *widget;
    }
    QAction& Item(const char* name);
    QString Text_Of(const QString& name);
    QString Panel(int number);
    QString Cell_Text(const char* grid, int row, int column);
    QString Row_Text(const char* grid, int row);
    QString Focus_Name();

    void Choose(const char* item);
    void Click(const QString& name);
    void Click(const char* grid, int row, int column);
    void Double_Click(const char* grid, int row, int column);
    void Click_Tab(int tab);
    void Pick(const QString& list, const QString& item);
    // Into the control that has the focus, one key for each character; "\r" is Enter and "\b" Backspace.
    void Keys(const QString& keys);
    void Press(Qt::Key key);
    void Paste(const QString& text);
    // As an input method gives text: composed first, then committed in one piece.
    void Commit(const QString& text);
    // Composed in steps, then committed over the `length` characters from `from` after the cursor.
    void Compose(const QStringList& steps, const QString& committed, int from = 0, int length = 0);
    // Empties the box and types, without leaving it.
    void Type(const QString& box, const QString& keys);
    void Type(const char* grid, int row, int column, const QString& keys);
    void Confirm_File(const char* dialog, const QString& name);

    // After a redraw under the editor that was open on the cell: a list is put away, and a key pressed
    // into it if it is not reaches nothing; a text box shows its cell's text. Leaving the cell then
    // changes no byte and shows no message.
    void Expect_Redrawn_Under(const char* grid, Cell cell, const char* editor);

    // Confirms every box that is open or follows, in the order the user meets them.
    Said Messages();
    void Wait(Duration time = 100s);
    void Settle();

    // What has changed in the image since the last Mark.
    void Mark() { Marked = State.Edata; }
    Changes Since_Mark() const { return Changed(Marked, State.Edata); }

    Shared_State State;
    Image& Edata = State.Edata;
    Test_Devices Cable;
    QTemporaryDir Folder;  // the current one
    std::unique_ptr<MDImain> Main;

private:
    const char* Scope = "";
    Image Marked{};
    QString Folder_Before;
};

}  // namespace zarvo
