// A Qt plug-in that lets a script see into a running program, which it neither changes nor drives.
// With QT_PLUGIN_PATH=<build>/plugins, QT_QPA_GENERIC_PLUGINS chooses what it tells:
//
//   zarvo_spy:FILE     keeps FILE up to date with a line for everything visible that has a name:
//                      window/name, the x and y of its middle on the screen, and its text, parted by tabs
//   zarvo_drawn:NAME   prints a line once the widget NAME has been drawn

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

// Climbs to the nearest window, or to the widget directly inside an MDI subwindow, so that what
// lies in a subwindow goes by that widget's name and not the main window's. The climb cannot run
// off the top, because a widget without a parent is a window.
QString Window_Name(const QWidget* widget) {
    while (!widget->isWindow() && !qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        widget = widget->parentWidget();
    return qobject_cast<const QMessageBox*>(widget) ? "box" : widget->objectName();
}

// Asking for properties by name serves labels, buttons, line edits and combo boxes without a cast
// for each. A property that exists but is empty still ends the search; the window title is used
// only when neither exists.
QString Text_Of(const QWidget* widget) {
    for (const char* property : {"text", "currentText"})
        if (const QVariant text = widget->property(property); text.isValid())
            return text.toString();
    return widget->windowTitle();
}

class Sighting {
public:
    explicit Sighting(QString& lines) : Lines(lines) {}

    // The first branch that fits names the widget, so the order matters: a button in a message box
    // must be caught before the general cases. All buttons of a box are called "ok" and differ
    // only in text and place. Menus are told by their items, not as a whole. Focus, cells and tabs
    // then add lines of their own.
    void Widget(const QWidget* widget) {
        if (qobject_cast<const QMessageBox*>(widget))
            Add(widget, "text", widget->rect(), Text_Of(widget));
        else if (qobject_cast<const QAbstractButton*>(widget) && Window_Name(widget) == "box")
            Add(widget, "ok", widget->rect(), Text_Of(widget));
        else if (const auto* tool = qobject_cast<const QToolButton*>(widget); tool && tool->defaultAction())
            Add(widget, tool->defaultAction()->objectName(), widget->rect(), {});
        else if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
            Items(bar);
        else if (const auto* menu = qobject_cast<const QMenu*>(widget))
            Items(menu);
        else
            Add(widget, widget->objectName(), widget->rect(), Text_Of(widget));

        if (widget->hasFocus())
            Add(widget, "focus", widget->rect(), widget->objectName());
        if (const auto* grid = qobject_cast<const QTableView*>(widget))
            Cells(grid);
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                Add(tabs, QString("%1:%2").arg(tabs->objectName()).arg(tab), tabs->tabRect(tab),
                    tabs->tabText(tab));
    }

private:
    void Items(const auto* menu) {
        for (QAction* item : menu->actions())
            if (item->isVisible())
                Add(menu, item->objectName(), menu->actionGeometry(item), item->text());
    }

    void Cells(const QTableView* grid) {
        // Starts at the row on the viewport's top edge and stops at the first one that begins
        // below its bottom. Row numbers are the model's, so row 7 is still 7 after scrolling.
        // Columns are not tested, so one scrolled off to the side is told with a place outside the
        // viewport.
        for (int row = grid->rowAt(0); row < grid->model()->rowCount(); ++row) {
            if (grid->rowViewportPosition(row) > grid->viewport()->height())
                break;
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                const QModelIndex cell = grid->model()->index(row, column);
                // The cell's rectangle is in the viewport's coordinates; mapped from the grid
                // itself it would be off by the headers.
                Add(grid->viewport(), QString("%1:%2:%3").arg(grid->objectName()).arg(row).arg(column),
                    grid->visualRect(cell), cell.data().toString());
            }
        }
    }

    // Takes a place in the widget's own coordinates. Things without a name are dropped here, so
    // callers need not check. Line breaks in the text become spaces, which keeps each entry on one
    // line.
    void Add(const QWidget* widget, const QString& name, QRect place, QString text) {
        const QPoint middle = widget->mapToGlobal(place.center());
        if (!name.isEmpty())
            Lines += QStringList{Window_Name(widget) + '/' + name, QString::number(middle.x()),
                                 QString::number(middle.y()), text.replace('\n', ' ') + '\n'}
                         .join('\t');
    }

    QString& Lines;
};

QObject* New_Spy(const QString& path) {
    auto* timer = new QTimer;
    timer->callOnTimeout([path] {
        QString lines;
        for (const QWidget* widget : QApplication::allWidgets())
            if (widget->isVisible())
                Sighting(lines).Widget(widget);
        // The list is written beside the file and then renamed over it, so a reader finds the old
        // list or the new one, never half of one. The flush must come before the rename, as the
        // file is still open. If writing fails, the old list stays.
        QFile file(path + ".new");
        if (file.open(QIODevice::WriteOnly) && file.write(lines.toUtf8()) >= 0 && file.flush())
            std::rename(qPrintable(file.fileName()), qPrintable(path));
    });
    // Queued, so the timer starts once the event loop runs, not while the plug-in is still being
    // created.
    QMetaObject::invokeMethod(
        timer, [timer] { timer->start(100); }, Qt::QueuedConnection);
    return timer;
}

// Filters the events of the whole application, as the widget may not exist yet when this is made.
// It takes itself off at the first match, so the line is printed once.
class First_Drawing final : public QObject {
public:
    explicit First_Drawing(QString name) : Name(std::move(name)) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint && target->objectName() == Name) {
            qApp->removeEventFilter(this);
            // By the next turn of the event loop the whole window is on the screen.
            QTimer::singleShot(0, [] {
                std::puts("drawn");
                // Output into a pipe is buffered, and without this a waiting script would not see
                // the line yet.
                std::fflush(stdout);
            });
        }
        // The event goes on to its target, so the widget still paints.
        return false;
    }

private:
    QString Name;
};

}  // namespace

class Spy_Plugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "spy.json")

public:
    // Any key but the first gives a First_Drawing. The argument is a file path for the one and a
    // widget name for the other.
    QObject* create(const QString& key, const QString& argument) override {
        return key == "zarvo_spy" ? New_Spy(argument) : new First_Drawing(argument);
    }
};

#include "spy.moc"
