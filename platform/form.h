// A window of the program. A Form_Host loads it, tells it when it is activated and takes it away.
#pragma once

#include <QWidget>

#include "model/shared_state.h"
#include "platform/message_box.h"

namespace zarvo {

// What a window's size and place are worked out from.
struct Workspace {
    QSize outer;    // the main window, with its frame
    QSize client;   // the room inside it for child windows
    QSize natural;  // what the window's own content asks for

    QRect Centred(QSize size) const;
};

// A window's size as the divisors of a larger one.
struct Size_Share {
    double width;
    double height;

    QSize Of(QSize whole) const;
};

class Form : public QWidget {
public:
    enum class Border { Sizable, Close_Only, Fixed, Free_Standing };

    // What an unloading does with a text typed into one of the window's controls and not yet stored:
    // the control is left, which checks and stores it, or, as the program ends, the text is dropped.
    enum class Typed { Left, Dropped };

    // Closes the window once its messages have been read, and then goes on with `then`.
    // If the window refuses, nothing follows.
    void Unload(const Action& then = {}, Typed typed = Typed::Left);

    // In the language of this moment.
    QString Say(Text text) const { return text.In(State.Lang_Chn); }
    QStringList Say_All(std::initializer_list<Text> texts) const;
    void Tell(const Message& message, const QStringList& details = {});

protected:
    Form(Shared_State& state, Border border) : State(state), Frame_Style(border) {}

    // The size and place asked for. Where the content needs more room, or the main window has less, the
    // size changes evenly on both sides, and the window is then kept inside the main window.
    virtual QRect Place(const Workspace& space) const { return space.Centred(space.natural); }

    // After the window is shown.
    virtual void Form_Load() {}
    // When it becomes the active child window again; not when a message box or another program lets go.
    virtual void Form_Activate() {}
    // May show a message; false refuses the unloading.
    virtual bool Form_QueryUnload() { return true; }
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent* event) override;

    Shared_State& State;

private:
    friend class Form_Host;

    Border Frame_Style;
    Action Take_Away;  // the host's; empty once the window is gone
};

}  // namespace zarvo
