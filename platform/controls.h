// The two controls that values are entered with. Their handlers answer the user only: showing a value
// from code raises none of them.
//
// Only what an input method commits is entered, in every box, filtered or not. Composing touches
// neither the text nor the selection, so it is shown only where nothing is selected, and a composition
// that ends with no commit (Escape) leaves the box as it was before it began. One input method still
// commits such a composition at the next focus change: a commit that repeats the composition withdrawn
// last, with none shown since, is dropped. A composition still shown when the focus moves is committed
// then, and goes in.
//
// Every road into a filtered text is a key. A typed key and each character that an input method
// commits go through the same filter, one whole character (code point) at a time, against the text as
// the characters before it left it:
//  - a commit that replaces a range is the same keys typed over that range selected, and a commit
//    that the filter refuses whole leaves the text and the selection as they were;
//  - Backspace is a character; a key that brings no character (Delete, the arrows, a shortcut) passes.
// Pasting passes unasked: the leave of the box judges what was pasted. Without a filter a box takes
// commits as Qt enters them.
//
// What is typed is not lost: a redraw while the user is typing into a box (a read or a file that ends
// under it) leaves the typed text in place, and the leave checks and stores it over what the redraw
// brought, once more where the box stores on every change. A box only looked at follows the redraw.
// A composition is typing too: setting the text would make the input method throw it away, so a
// redraw under it waits until it ends. What its commit enters is typed; if it enters nothing, the box
// shows the redraw then, or when it is left, and whoever asks meanwhile is told the redrawn text.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include <optional>

#include "platform/devices.h"

class QInputMethodEvent;
class QStringListModel;

namespace zarvo {

// Says whether a typed character goes in, given the whole text before it, whatever part of it is
// selected.
using Key_Filter = std::function<bool(char32_t key, const QString& text)>;
inline constexpr char32_t Backspace = U'\b';

Key_Filter Only_Keys(const QString& keys);

// What an input method has shown in a box, so that the commit of a composition it withdrew is known.
class Composition {
public:
    // False for a commit that repeats the composition withdrawn last, with none shown since.
    bool Admits(const QInputMethodEvent& event);
    bool Is_Shown() const { return !Shown.isEmpty(); }

private:
    QString Shown;      // until it is committed or withdrawn
    QString Withdrawn;  // until a composition is shown or a commit comes
};

class Text_Box final : public QLineEdit {
public:
    // `columns` is the number of digits that the box has room for at least.
    explicit Text_Box(const QString& name, int columns = 8);

    void Show(const QString& text);
    // A text that the data do not hold, shown while its message is open. Nobody typed it, so a redraw
    // replaces it; it reads as changed until then.
    void Show_For_Now(const QString& text);
    bool Is_Changed() const { return text() != Shown; }
    // The text, or the redraw that waits for a composition that has entered nothing so far.
    QString Held_Text() const;

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

    Key_Filter Keys;
    Action On_Change;
    Action On_Enter;
    Action On_Left;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Its own handlers draw it as they please.
    void Handle(const Action& handler);
    void Draw(const QString& text);
    // Once a composition has ended or the box is left.
    void End_Waiting();

    int Columns;
    Composition Composing;
    QString Shown;
    bool Typed = false;    // by the user since it was last drawn
    bool Redrawn = false;  // drawn anew under what was typed
    struct Waiting_Redraw {
        QString text;
        QString under;  // the box's text when it came
    };
    std::optional<Waiting_Redraw> Waiting;  // for the composition to end
    bool Handling = false;
};

// A list that changes by a pick alone: neither the wheel nor a typed character moves it.
class Pick_List final : public QComboBox {
public:
    explicit Pick_List(const QString& name, const QStringList& items = {});

    void Fill(const QStringList& items);

    // A position outside the list shows nothing; a text outside the list is shown as it is.
    void Show(int position);
    void Show(const QString& text);

    // With a filter the list also takes typed text, in capitals; with none it is pick-only again.
    void Allow_Typing(Key_Filter keys);

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;
    void showPopup() override;

    // Also for the item that is already shown.
    std::function<void(int position)> On_Pick;
    Action On_Enter;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Use_Text_Field(bool wanted);
    bool Opens_On_Release(const QMouseEvent& event) const;

    QStringListModel* Entries;
    int Text_Width = 0;
    Key_Filter Keys;
    Composition Composing;
};

}  // namespace zarvo
