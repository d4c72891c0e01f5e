/*
 * Unloading a window runs in steps: it may refuse, the control typed into is left, and after any
 * messages the host's action takes it away.
 */
#include "platform/form.h"

#include <QCloseEvent>

#include <utility>

#include "platform/focus.h"

namespace zarvo {

QRect Workspace::Centred(QSize size) const {
    // A size beyond the client gives negative margins: 1000 in 800 starts at -100 and overhangs
    // evenly.
    const QSize margin = (client - size) / 2;
    return {QPoint(margin.width(), margin.height()), size};
}

QSize Size_Share::Of(QSize whole) const {
    return {qRound(whole.width() / width), qRound(whole.height() / height)};
}

void Form::Unload(const Action& then, Typed typed) {
    if (!Form_QueryUnload())
        return;
    if (typed == Typed::Left && Is_Entered_Within(this))
        Leave_Control();
    After_Boxes(this, [this, then] {
        // Emptied before it runs, so a repeated unloading skips the removal but still goes on with
        // `then`.
        if (const Action take_away = std::exchange(Take_Away, {})) {
            Forget_Control_Within(this);
            Form_Unload();
            take_away();
        }
        if (then)
            then();
    });
}

QStringList Form::Say_All(std::initializer_list<Text> texts) const {
    QStringList said;
    for (const Text text : texts)
        said << Say(text);
    return said;
}

void Form::Tell(const Message& message, const QStringList& details) {
    Msg_Box(this, message, State.Lang_Chn, details);
}

void Form::closeEvent(QCloseEvent* event) {
    Unload();
    // While a message delays the unloading, this is still set and the close is ignored.
    event->setAccepted(!Take_Away);
}

}  // namespace zarvo
