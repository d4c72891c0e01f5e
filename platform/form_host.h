// The main window's client area, which keeps the program's windows by name: one of each at most.
#pragma once

#include <QMdiArea>

#include <vector>

#include "platform/devices.h"
#include "platform/form.h"

namespace zarvo {

class Form_Host final : public QMdiArea {
public:
    using Maker = std::function<Form*()>;

    Form_Host();
    ~Form_Host() override;

    // These three differ in what becomes of a window that is open already: Load leaves it alone,
    // Show brings it to the front, and Reload replaces it with a fresh one.
    void Load(const QString& name, const Maker& make);
    void Show(const QString& name, const Maker& make);
    void Reload(const QString& name, const Maker& make);

    // One after the other, passing over those that are not open. A refusal ends it, without `then`.
    void Unload(QStringList names, const Action& then = {}, Form::Typed typed = Form::Typed::Left);

    // Runs the action in the turn after the named window is first drawn, when all of the main window is
    // on the screen; or at the latest after `patience` on the clock, for a window that is hidden or not
    // open.
    void After_Drawn(const QString& name, Devices& clock, Duration patience, const Action& action);

    // The data have changed beneath the window that the user is in, which no activation will draw again:
    // it draws itself as when it is activated. The others do so when the user comes back to them, so
    // that nothing tidies data that nobody has looked at.
    void Redraw_Active();

    Form* Find(const QString& name) const;
    QStringList Names() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Loaded {
        Form* form;
        QMdiSubWindow* frame;  // none for a free-standing window
        QRect placed;
    };

    QMdiSubWindow* Frame_For(Form* form);
    void Stand_Free(Form* form);
    void Place(Loaded& window);
    void Take_Away(Form* form);
    void Activated(QMdiSubWindow* frame);

    std::vector<Loaded> Windows;
    Form* Active = nullptr;
};

}  // namespace zarvo
