#include "platform/form_host.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QScreen>

#include "platform/focus.h"

namespace zarvo {
namespace {

class First_Drawing final : public QObject {
public:
    First_Drawing(QObject* owner, Devices& clock, Duration patience, Action action)
        : QObject(owner), Then(std::move(action)), Patience(clock.New_Timer([this] { Run(); })) {
        Patience->Start(patience);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, &First_Drawing::Run, Qt::QueuedConnection);
        return false;
    }

    void Run() {
        if (const Action then = std::exchange(Then, {}))
            then();
        deleteLater();
    }

private:
    Action Then;
    std::unique_ptr<Timer> Patience;
};

// Qt gives a new child window's focus to the first control of its chain even when that one is hidden,
// which leaves no control focused and the keyboard with nowhere to go.
void Focus_First_Control(Form* form) {
    if (const QWidget* focused = form->focusWidget(); focused && focused->isVisible())
        return;
    for (QWidget* control = form->nextInFocusChain(); control != form; control = control->nextInFocusChain())
        if (form->isAncestorOf(control) && control->isVisible() && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
}

}  // namespace

Form_Host::Form_Host() {
    setOption(DontMaximizeSubWindowOnActivation);
    connect(this, &QMdiArea::subWindowActivated, this, &Form_Host::Activated);
}

Form_Host::~Form_Host() {
    disconnect(this, &QMdiArea::subWindowActivated, this, nullptr);
    Forget_Control_Within(this);
}

void Form_Host::Load(const QString& name, const Maker& make) {
    // A message about what was just typed comes first, and sends the user back there.
    if (Find(name) || !Leave_Control())
        return;

    Form* form = make();
    form->setObjectName(name);
    form->Take_Away = [this, form] { Take_Away(form); };
    if (form->Frame_Style == Form::Border::Free_Standing) {
        Windows.push_back({form, nullptr});
        Stand_Free(form);
    } else {
        QMdiSubWindow* frame = Frame_For(form);
        Windows.push_back({form, frame});
        Place(Windows.back());
        Active = form;
        frame->show();
        setActiveSubWindow(frame);
    }
    form->Form_Load();
    Focus_First_Control(form);
}

void Form_Host::Show(const QString& name, const Maker& make) {
    Form* form = Find(name);
    if (!form) {
        Load(name, make);
    } else if (form->isWindow()) {
        form->raise();
        form->activateWindow();
    } else {
        setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    }
}

void Form_Host::Reload(const QString& name, const Maker& make) {
    Unload({name}, [this, name, make] { Load(name, make); });
}

void Form_Host::Unload(QStringList names, const Action& then, Form::Typed typed) {
    while (!names.isEmpty()) {
        if (Form* form = Find(names.takeFirst())) {
            form->Unload([this, names, then, typed] { Unload(names, then, typed); }, typed);
            return;
        }
    }
    if (then)
        then();
}

void Form_Host::After_Drawn(const QString& name, Devices& clock, Duration patience, const Action& action) {
    auto* drawing = new First_Drawing(this, clock, patience, action);
    if (Form* form = Find(name))
        form->installEventFilter(drawing);
}

void Form_Host::Redraw_Active() {
    if (Active)
        Active->Form_Activate();
}

Form* Form_Host::Find(const QString& name) const {
    for (const Loaded& window : Windows)
        if (window.form->objectName() == name)
            return window.form;
    return nullptr;
}

QStringList Form_Host::Names() const {
    QStringList names;
    for (const Loaded& window : Windows)
        names << window.form->objectName();
    return names;
}

void Form_Host::resizeEvent(QResizeEvent* event) {
    QMdiArea::resizeEvent(event);
    // The window manager settles the main window's size only after the first editor has opened.
    // A window that the user has moved or sized stays as it is.
    for (Loaded& window : Windows)
        if (window.frame && window.frame->geometry() == window.placed)
            Place(window);
}

QMdiSubWindow* Form_Host::Frame_For(Form* form) {
    Qt::WindowFlags flags = Qt::SubWindow;
    if (form->Frame_Style != Form::Border::Sizable)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
    QMdiSubWindow* frame = addSubWindow(form, flags);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->setWindowIcon(window()->windowIcon());
    if (form->Frame_Style == Form::Border::Fixed)
        frame->setFixedSize(frame->sizeHint());
    return frame;
}

void Form_Host::Stand_Free(Form* form) {
    form->setParent(this, Qt::Dialog);
    form->setFixedSize(form->sizeHint());
    form->move(screen()->availableGeometry().center() - form->rect().center());
    form->show();
    form->activateWindow();
}

void Form_Host::Place(Loaded& window) {
    const QSize client = viewport()->size();
    const QSize outer = this->window()->frameSize().boundedTo(screen()->size());
    QRect place = window.form->Place({outer, client, window.frame->sizeHint()});

    // A child whose content needs more room than it asked for, or that the main window is too small
    // for, grows or shrinks evenly on both sides: placed centred, it stays centred. However small the
    // main window is, the whole of it stays within reach.
    const QPoint centre = place.center();
    place.setSize(place.size().boundedTo(client).expandedTo(window.frame->minimumSizeHint()));
    place.moveCenter(centre);
    place.moveLeft(std::max(0, std::min(place.left(), client.width() - place.width())));
    place.moveTop(std::max(0, std::min(place.top(), client.height() - place.height())));
    window.frame->setGeometry(place);
    window.placed = window.frame->geometry();
}

void Form_Host::Take_Away(Form* form) {
    std::erase_if(Windows, [form](const Loaded& window) { return window.form == form; });
    QWidget* whole = form;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        // Left to Qt, the next window would be any that follows in the tab order, not the one beneath.
        QList<QMdiSubWindow*> others = subWindowList(StackingOrder);
        others.removeAll(frame);
        if (Active == form) {
            Active = nullptr;
            if (!others.isEmpty())
                setActiveSubWindow(others.last());
        }
        removeSubWindow(frame);
        whole = frame;
    } else {
        form->hide();
        window()->activateWindow();
    }
    // Its own handler may still be running.
    whole->deleteLater();
}

void Form_Host::Activated(QMdiSubWindow* frame) {
    const auto window = std::ranges::find(Windows, frame, &Loaded::frame);
    if (!frame || window == Windows.end() || window->form == Active)
        return;
    Active = window->form;
    Active->Form_Activate();
}

}  // namespace zarvo
