#include "platform/focus.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>

#include <utility>

#include "platform/message_box.h"

namespace zarvo {
namespace {

// A child of its control, so that it lives exactly as long.
struct Leave_Handler final : QObject {
    Leave_Handler(QWidget* owner, Action handler) : QObject(owner), control(owner), run(std::move(handler)) {}

    QWidget* control;
    Action run;
};

QPointer<Leave_Handler> Entered;

Leave_Handler* Handler_Of(const QWidget* control) {
    for (QObject* child : control->children())
        if (auto* handler = dynamic_cast<Leave_Handler*>(child))
            return handler;
    return nullptr;
}

bool Is_Passing(QWidget* focus) {
    return !focus || qobject_cast<QMenuBar*>(focus) || qobject_cast<QMessageBox*>(focus->window()) ||
           focus->window()->windowType() == Qt::Popup;
}

void Focus_Moved() {
    // Not the signal's argument: a child window passes the focus on while the signal is under way.
    QWidget* focus = QApplication::focusWidget();
    if (!Is_Passing(focus) && !Is_Entered_Within(focus))
        Enter_Control(focus);
}

}  // namespace

void On_Leave(QWidget* control, Action handler) {
    static QMetaObject::Connection watch;
    if (!watch)
        watch = QObject::connect(qApp, &QApplication::focusChanged, qApp, Focus_Moved);
    new Leave_Handler(control, std::move(handler));
}

void Enter_Control(QWidget* control) {
    if (Entered && Entered->control == control)
        return;
    Leave_Control();
    Entered = Handler_Of(control);
}

bool Leave_Control() {
    const int boxes = Open_Box_Count();
    if (const QPointer<Leave_Handler> left = std::exchange(Entered, nullptr))
        left->run();
    return Open_Box_Count() == boxes;
}

bool Is_Entered_Within(const QWidget* container) {
    return Entered && container->isAncestorOf(Entered->control);
}

void Forget_Control_Within(const QWidget* container) {
    if (Is_Entered_Within(container))
        Entered = nullptr;
}

void Refocus(QWidget* control) {
    After_Boxes(control, [control] {
        if (!control->isVisible())
            return;
        // The user never got to the control that had the focus meanwhile, so that one is not left.
        Entered = Handler_Of(control);
        control->setFocus();
    });
}

}  // namespace zarvo
