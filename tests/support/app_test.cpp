/*
 * Drives the program's windows inside the test process as a user would. Launch builds the main
 * window over State and the simulated Cable, Start brings it to a known beginning, and the input
 * helpers then send mouse, key and input-method events to controls looked up in the window that
 * Scope names. These helpers finish with Settle, directly or through one another, so that the next
 * step meets windows that have handled the last one. Program time is the cable's and moves when
 * Wait is called, so nothing sleeps. The main function here serves all tests and must set the
 * environment before it creates the QApplication.
 */
#include "tests/support/app_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>

#include <iostream>

#include "platform/look.h"

namespace zarvo {
namespace {

QPoint Middle_Of(Grid& grid, int row, int column) {
    const QModelIndex cell = grid.model()->index(row, column);
    // Scrolled to first, because the rectangle is in viewport coordinates and a click on a cell
    // outside the view would miss it.
    grid.scrollTo(cell);
    return grid.visualRect(cell).center();
}

// Throws rather than returning null, so a test that has lost the focus fails with a reason instead
// of crashing.
QWidget* Focused() {
    if (!QApplication::focusWidget())
        throw std::runtime_error("no control has the focus");
    return QApplication::focusWidget();
}

}  // namespace

App_Test::App_Test() : Folder_Before(QDir::currentPath()) {
    QDir::setCurrent(Folder.path());
}

App_Test::~App_Test() {
    // Messages also confirms the boxes it finds, so none is still modal when the window goes.
    EXPECT_EQ(Messages(), Said{}) << "a message that the test did not expect";
    // Windows unloaded last are deleted now, while the devices that they hold are still there.
    Settle();
    Main.reset();
    // Left before the member Folder is destroyed, which removes the directory.
    QDir::setCurrent(Folder_Before);
}

void App_Test::Launch(Edition edition) {
    Main = std::make_unique<MDImain>(State, Cable, std::move(edition));
    Main->MDIForm_Load();
    Settle();
}

void App_Test::Start(Edition edition) {
    // Set before Launch, so the radio already has these limits in any exchange during start-up.
    Cable.Radio.Limits = Band_Lim[0];
    Launch(std::move(edition));
    Wait(1s);
    Choose("Language_eng");
    Windows().Unload(Windows().Names());
    Settle();
    Cable.Sent.clear();
    Cable.Opened.clear();
    // Tamper gets its numbers from this count, so the first answer after Start is number 0
    // whatever was exchanged before.
    Cable.Answers = 0;
    Mark();
}

void App_Test::Open(const char* editor) {
    Main->Load_Editor(editor);
    Use(editor);
    Settle();
}

void App_Test::Open(const char* name, const Form_Host::Maker& make) {
    Windows().Load(name, make);
    Use(name);
    Settle();
}

void App_Test::Reactivate() {
    Choose("proc_setup");
    Windows().Unload({Window::Port_Setup});
    Settle();
}

QAction& App_Test::Item(const char* name) {
    auto* item = Main->findChild<QAction*>(name);
    if (!item)
        throw std::runtime_error(std::string("no item ") + name);
    return *item;
}

QString App_Test::Text_Of(const QString& name) {
    const QWidget& control = Find(name);
    // The first property that the control has wins: a line edit or button answers to text, a combo
    // box to currentText, a group box to title.
    for (const char* property : {"text", "currentText", "title"})
        if (const QVariant text = control.property(property); text.isValid())
            return text.toString();
    throw std::runtime_error(name.toStdString() + " has no text");
}

QString App_Test::Panel(int number) {
    return Main->findChild<QLabel*>(QString("StatusBar1_%1").arg(number))->text();
}

QString App_Test::Cell_Text(const char* grid, int row, int column) {
    return Find<Grid>(grid).Cell_Text({row, column});
}

QString App_Test::Row_Text(const char* grid, int row) {
    QStringList cells;
    for (int column = 0; column < Find<Grid>(grid).columnCount(); ++column)
        cells << Cell_Text(grid, row, column);
    return cells.join('|');
}

QString App_Test::Focus_Name() {
    return Focused()->objectName();
}

void App_Test::Choose(const char* item) {
    Item(item).trigger();
    Settle();
}

void App_Test::Click(const QString& name) {
    QWidget& control = Find(name);
    // A tick box answers on its mark and label, not on the blank space to their right, so it is
    // clicked 6 pixels from its left edge. The null point given for other controls makes QTest
    // click the centre.
    const bool tick_box = qobject_cast<QAbstractButton*>(&control) && control.property("checkable").toBool();
    QTest::mouseClick(&control, Qt::LeftButton, {}, tick_box ? QPoint(6, control.height() / 2) : QPoint());
    Settle();
}

void App_Test::Click(const char* grid, int row, int column) {
    // An item view takes its mouse events through the viewport, and Middle_Of gives its point in
    // the viewport's coordinates.
    QTest::mouseClick(Find<Grid>(grid).viewport(), Qt::LeftButton, {},
                      Middle_Of(Find<Grid>(grid), row, column));
    Settle();
}

void App_Test::Double_Click(const char* grid, int row, int column) {
    Click(grid, row, column);
    QTest::mouseDClick(Find<Grid>(grid).viewport(), Qt::LeftButton, {},
                       Middle_Of(Find<Grid>(grid), row, column));
    Settle();
}

void App_Test::Click_Tab(int tab) {
    auto& tabs = Find<QTabBar>("TabStrip1");
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
    Settle();
}

void App_Test::Pick(const QString& list, const QString& item) {
    auto& control = Find<QComboBox>(list);
    const int position = control.findText(item);
    // A failure here leaves Pick alone; the test records it and goes on with its next line.
    ASSERT_TRUE(control.isVisible() && position >= 0)
        << list.toStdString() << " offers no " << item.toStdString();
    control.setFocus();
    control.showPopup();
    control.view()->setCurrentIndex(control.model()->index(position, 0));
    QTest::keyClick(control.view(), Qt::Key_Return);
    Main->activateWindow();
    Settle();
}

void App_Test::Keys(const QString& keys) {
    // Taken as whole code points, so a character outside the basic plane is one key and not two
    // surrogates. The focus is asked for again at each key, since the one before may have moved
    // it.
    for (const char32_t key : keys.toStdU32String()) {
        if (key < 0x80) {
            QTest::keyClick(Focused(), static_cast<char>(key));
        } else {
            // A key of another keyboard brings its character as text alone.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&key, 1));
            QApplication::sendEvent(Focused(), &press);
        }
        Settle();
    }
}

void App_Test::Press(Qt::Key key) {
    QTest::keyClick(Focused(), key);
    Settle();
}

void App_Test::Paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    Settle();
}

void App_Test::Commit(const QString& text) {
    Compose({text}, text);
}

void App_Test::Compose(const QStringList& steps, const QString& committed, int from, int length) {
    for (const QString& step : steps) {
        // The caret is put behind the composed text: for a step of two characters the cursor
        // attribute stands at 2.
        QInputMethodEvent composing(step, {{QInputMethodEvent::Cursor, static_cast<int>(step.size()), 1}});
        QApplication::sendEvent(Focused(), &composing);
        Settle();
    }
    // This event has an empty composition, so it ends the composing as it commits. With from -1
    // and length 1 the text replaces the character before the cursor; with 0 and 0 it is inserted.
    QInputMethodEvent commit;
    commit.setCommitString(committed, from, length);
    QApplication::sendEvent(Focused(), &commit);
    Settle();
}

void App_Test::Type(const QString& box, const QString& keys) {
    Click(box);
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Keys(keys);
}

void App_Test::Type(const char* grid, int row, int column, const QString& keys) {
    Click(grid, row, column);
    Press(Qt::Key_Delete);
    Keys(keys);
}

void App_Test::Confirm_File(const char* dialog, const QString& name) {
    // The dialog's controls are looked up while Scope names it; afterwards the helpers work in the
    // earlier window again.
    const char* before = std::exchange(Scope, dialog);
    Type("Text1", name);
    Click("Command_enter");
    Scope = before;
}

void App_Test::Expect_Redrawn_Under(const char* grid, Cell cell, const char* editor) {
    Mark();
    auto& control = Find(editor);
    if (dynamic_cast<Pick_List*>(&control)) {
        EXPECT_FALSE(control.isVisible());
        if (control.isVisible()) {
            control.setFocus();
            QTest::keyClick(&control, Qt::Key_Down);
            Settle();
        }
    } else {
        EXPECT_TRUE(control.isVisible());
        EXPECT_EQ(Text_Of(editor), Cell_Text(grid, cell.row, cell.column).trimmed());
    }
    // The click needs a row below the cell. It moves off the cell, which gives the editor its
    // chance to write back a stale value.
    Click(grid, cell.row + 1, 0);
    EXPECT_EQ(Since_Mark(), Changes{});
    EXPECT_EQ(Messages(), Said{});
}

Said App_Test::Messages() {
    Said said;
    // Looked up afresh after each click, because confirming one box can bring up the next.
    while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        said << box->windowTitle() + '|' + box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        Settle();
    }
    return said;
}

void App_Test::Wait(Duration time) {
    Cable.Advance(time);
    Settle();
}

void App_Test::Settle() {
    // Twice, because a window's activation arrives one turn after it is shown.
    for (int turn = 0; turn < 2; ++turn) {
        QApplication::processEvents();
        // processEvents leaves deferred deletions alone when no event loop returns to them, so
        // they are sent here by hand; otherwise unloaded windows would linger.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace zarvo

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Never this computer's own screen or ports. A test may ask for a screen of another size.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZARVO_SCREENS "/" +
                                   qEnvironmentVariable("ZARVO_SCREEN", "1024x768").toUtf8() + ".json");
    // Declared before the application, so the folder is removed after the application is gone.
    const QTemporaryDir ports;
    qputenv("ZARVO_PORT_DIR", ports.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", ports.path().toUtf8());

    // The offscreen platform remarks on every thing that a real screen would do.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support"))
            std::cerr << text.toStdString() << '\n';
    });

    // The platform plugin is chosen in this constructor, so QT_QPA_PLATFORM has to be set by now.
    const QApplication application(argc, argv);
    zarvo::Apply_Look();
    return RUN_ALL_TESTS();
}
