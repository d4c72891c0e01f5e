#include "platform/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>

namespace zarvo {
namespace {

class Command_Keys final : public QObject {
public:
    explicit Command_Keys(QMainWindow& window) : QObject(&window), Window(window) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Qt frames the focused button only once Tab has been used; a window opened from the menu bar by
        // keys would otherwise hide which button Enter presses.
        if ((key.key() == Qt::Key_F10 || key.key() == Qt::Key_Alt) && QApplication::activeWindow() == &Window)
            Window.setAttribute(Qt::WA_KeyboardFocusChange);
        if (auto* button = qobject_cast<QPushButton*>(watched); button && Is_Enter(key)) {
            if (!key.isAutoRepeat())
                button->click();
            return true;
        }
        if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier &&
            QApplication::activeWindow() == &Window && !QApplication::activePopupWidget()) {
            Press_Alt_Alone();
            return true;
        }
        return false;
    }

private:
    // Qt's menu bar takes the keyboard on Alt alone, and gives it back to the control when it is left.
    void Press_Alt_Alone() {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &Window;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent alt(type, Qt::Key_Alt, type == QEvent::KeyPress ? Qt::AltModifier : Qt::NoModifier);
            // Unanswered, as a real key is, so that it goes on to the window that holds the menu bar.
            alt.ignore();
            QApplication::sendEvent(focus, &alt);
        }
    }

    QMainWindow& Window;
};

}  // namespace

void Reach_Commands_By_Keys(QMainWindow& window) {
    new Command_Keys(window);
}

bool Is_Enter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace zarvo
