#include "platform/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace zarvo {
namespace {

bool Is_Enter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

class Command_Keys final : public QObject {
public:
    explicit Command_Keys(QMainWindow& window) : QObject(&window), Window(window) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto& key = static_cast<const QKeyEvent&>(*event);
                Alt_Alone = key.key() == Qt::Key_Alt && (key.modifiers() & ~Qt::AltModifier) == 0;
                if (auto* button = qobject_cast<QPushButton*>(watched); button && Is_Enter(key)) {
                    if (!key.isAutoRepeat())
                        button->click();
                    return true;
                }
                if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier && Open_Menu_Bar())
                    return true;
                break;
            }
            case QEvent::KeyRelease:
                if (static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Alt &&
                    std::exchange(Alt_Alone, false))
                    Open_Menu_Bar();
                break;
            case QEvent::MouseButtonPress:
            case QEvent::WindowDeactivate:
                Alt_Alone = false;
                break;
            default:
                break;
        }
        return false;
    }

private:
    bool Open_Menu_Bar() {
        QMenuBar* bar = Window.menuBar();
        if (QApplication::activeWindow() != &Window || QApplication::activePopupWidget() ||
            bar->actions().isEmpty())
            return false;
        bar->setActiveAction(bar->actions().first());
        return true;
    }

    QMainWindow& Window;
    bool Alt_Alone = false;
};

}  // namespace

void Reach_Commands_By_Keys(QMainWindow& window) {
    new Command_Keys(window);
}

}  // namespace zarvo
