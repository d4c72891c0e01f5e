#include "platform/controls.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>
#include <QStyleOptionComboBox>
#include <QValidator>

#include "platform/focus.h"
#include "platform/keys.h"
#include "platform/qt_strings.h"

namespace zarvo {
namespace {

// The characters that a key brings. Backspace is one; the control codes that Delete, Escape or a
// shortcut carry are none.
std::u32string Characters_Of(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace)
        return {Backspace};
    // Control with Alt is how some keyboards reach their third row of characters.
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier)
        return {};
    std::u32string characters = event.text().toStdU32String();
    std::erase_if(characters,
                  [](char32_t character) { return QChar::category(character) == QChar::Other_Control; });
    return characters;
}

bool Passes(const Key_Filter& keys, const QKeyEvent& event, const QString& text) {
    return std::ranges::all_of(Characters_Of(event), [&](char32_t key) { return keys(key, text); });
}

// What an input method enters into a field. QLineEdit would delete a selection at the first letter
// composed, before any filter is asked, so composing is shown only where nothing is selected, and it
// replaces nothing. A commit then goes in as Qt enters it or, into a filtered field, to `control` as
// keys, one character each, over the range it replaces.
void Enter_Input(QWidget* control, QLineEdit& field, QInputMethodEvent& event, bool as_keys,
                 const std::function<void(QInputMethodEvent*)>& take) {
    const std::u32string committed = event.commitString().toStdU32String();
    if (!committed.empty() && !as_keys)
        return take(&event);
    const bool selected = field.hasSelectedText();
    QInputMethodEvent composing(selected ? QString() : event.preeditString(),
                                selected ? QList<QInputMethodEvent::Attribute>() : event.attributes());
    take(&composing);
    if (committed.empty())
        return;
    const QString before = field.text();
    const int cursor = field.cursorPosition();
    // The end of the selection that the cursor is not at.
    const int anchor = !selected                          ? cursor
                       : cursor == field.selectionStart() ? field.selectionEnd()
                                                          : field.selectionStart();
    if (event.replacementLength() > 0 || event.replacementStart() != 0) {
        const auto size = static_cast<int>(before.size());
        const int start = std::clamp(cursor + event.replacementStart(), 0, size);
        field.setSelection(start, std::clamp(event.replacementLength(), 0, size - start));
    }
    for (const char32_t character : committed) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(control, &key);
    }
    if (field.text() == before)
        field.setSelection(anchor, cursor - anchor);
}

void Run(const Action& handler) {
    // A copy, because a grid gives its editors new handlers from inside the old ones.
    if (const Action running = handler)
        running();
}

class Capitals final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& /*cursor*/) const override {
        text = Upper_Case(text);
        return Acceptable;
    }
};

}  // namespace

Key_Filter Only_Keys(const QString& keys) {
    return [keys = keys.toStdU32String()](char32_t key, const QString&) {
        return keys.find(key) != std::u32string::npos;
    };
}

bool Composition::Admits(const QInputMethodEvent& event) {
    const QString& composing = event.preeditString();
    const QString& committed = event.commitString();
    if (!Withdrawn.isEmpty() && committed == Withdrawn && composing.isEmpty()) {
        Withdrawn.clear();
        return false;
    }
    if (!composing.isEmpty() || !committed.isEmpty())
        Withdrawn.clear();
    else if (!Shown.isEmpty())
        Withdrawn = Shown;
    Shown = composing;
    return true;
}

Text_Box::Text_Box(const QString& name, int columns) : Columns(columns) {
    setObjectName(name);
    On_Leave(this, [this] {
        End_Waiting();
        // What was typed goes in once more, over whatever a redraw brought meanwhile.
        if (std::exchange(Redrawn, false) && Is_Changed())
            Handle(On_Change);
        Handle(On_Left);
        Typed = false;
    });
    connect(this, &QLineEdit::textEdited, this, [this] {
        Typed = true;
        Enter_Control(this);
        Handle(On_Change);
    });
}

void Text_Box::Show(const QString& text) {
    if (!Handling && Is_Entered_Within(this)) {
        // A redraw under the user's hands keeps what is being typed, for the leave to check and store.
        if (Typed && Is_Changed()) {
            Shown = text;
            Redrawn = true;
            return;
        }
        if (Composing.Is_Shown()) {
            Waiting = {text, Waiting ? Waiting->under : this->text()};
            return;
        }
    }
    Draw(text);
}

void Text_Box::Draw(const QString& text) {
    // Setting the same text again would move the cursor under the user's hands.
    if (text != this->text())
        setText(text);
    Shown = this->text();
    Typed = Redrawn = false;
    Waiting.reset();
}

// What the composition entered is typed, and goes in over the redraw as typed text does.
void Text_Box::End_Waiting() {
    if (!Waiting)
        return;
    const Waiting_Redraw redraw = *std::exchange(Waiting, std::nullopt);
    if (text() == redraw.under)
        Draw(redraw.text);
    else {
        Shown = redraw.text;
        Redrawn = true;
    }
}

QString Text_Box::Held_Text() const {
    return Waiting && text() == Waiting->under ? Waiting->text : text();
}

void Text_Box::Show_For_Now(const QString& text) {
    Waiting.reset();
    setText(text);
    Typed = false;
}

void Text_Box::Handle(const Action& handler) {
    const bool outer = std::exchange(Handling, true);
    Run(handler);
    Handling = outer;
}

QSize Text_Box::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance('0') * Columns + 12, QLineEdit::minimumSizeHint().height()};
}

void Text_Box::keyPressEvent(QKeyEvent* event) {
    if (Is_Enter(*event))
        Handle(On_Enter);
    else if (!Keys || Passes(Keys, *event, text()))
        QLineEdit::keyPressEvent(event);
}

void Text_Box::inputMethodEvent(QInputMethodEvent* event) {
    if (Composing.Admits(*event))
        Enter_Input(this, *this, *event, static_cast<bool>(Keys),
                    [this](QInputMethodEvent* input) { QLineEdit::inputMethodEvent(input); });
    if (!Composing.Is_Shown())
        End_Waiting();
}

Pick_List::Pick_List(const QString& name, const QStringList& items) : Entries(new QStringListModel(this)) {
    setObjectName(name);
    setModel(Entries);
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(20);
    Fill(items);

    connect(this, &QComboBox::activated, this, [this](int position) {
        Show(position);
        if (const auto picked = On_Pick)
            picked(position);
    });
}

void Pick_List::Fill(const QStringList& items) {
    Entries->setStringList(items);
    Show(-1);

    // A long list counts upwards, so its widest items are at its end.
    Text_Width = 0;
    for (const QString& item : items.last(std::min<qsizetype>(items.size(), 16)))
        Text_Width = std::max(Text_Width, fontMetrics().horizontalAdvance(item));
    updateGeometry();
}

void Pick_List::Show(int position) {
    Use_Text_Field(static_cast<bool>(Keys));
    setCurrentIndex(position < count() ? position : -1);
}

void Pick_List::Show(const QString& text) {
    const int position = static_cast<int>(Entries->stringList().indexOf(text));
    Show(position);
    if (position < 0 && !text.isEmpty())
        Use_Text_Field(true);
    setEditText(text);
}

void Pick_List::Allow_Typing(Key_Filter keys) {
    Use_Text_Field(false);
    Keys = std::move(keys);
    Use_Text_Field(static_cast<bool>(Keys));
}

void Pick_List::Use_Text_Field(bool wanted) {
    if (wanted == isEditable())
        return;
    setEditable(wanted);
    if (!wanted)
        return;
    // The list holds the focus for its field. A field made once the list is in its window comes last in
    // the window's Tab cycle, and as a stop of its own it would send Shift+Tab there.
    lineEdit()->setFocusProxy(nullptr);
    lineEdit()->setFocusPolicy(Qt::NoFocus);
    setCompleter(nullptr);
    lineEdit()->setReadOnly(!Keys);
    lineEdit()->setAttribute(Qt::WA_TransparentForMouseEvents, !Keys);
    if (Keys)
        setValidator(new Capitals(lineEdit()));
    // Left alone, Qt takes the loss of the focus for a pick of whatever has been typed so far.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Enter_Control(this); });
}

QSize Pick_List::minimumSizeHint() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, {Text_Width, fontMetrics().height()},
                                     this);
}

void Pick_List::showPopup() {
    // A click that put the list away, as a redraw beneath a grid's list does, opens nothing to pick from.
    if (!isVisible())
        return;
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    view()->setMinimumWidth(minimumSizeHint().width());
    QComboBox::showPopup();
}

void Pick_List::keyPressEvent(QKeyEvent* event) {
    if (Is_Enter(*event))
        Run(On_Enter);
    else if (!Keys && event->key() == Qt::Key_Space)
        showPopup();
    else if (Passes(Keys ? Keys : Only_Keys(""), *event, currentText()))
        QComboBox::keyPressEvent(event);
}

void Pick_List::inputMethodEvent(QInputMethodEvent* event) {
    if (Keys && Composing.Admits(*event))
        Enter_Input(this, *lineEdit(), *event, true,
                    [this](QInputMethodEvent* input) { QComboBox::inputMethodEvent(input); });
}

// A list that shows a text of its own opens wherever it is clicked, not on its arrow alone. It opens
// once the button is up, since the release would otherwise close the popup again at once.
bool Pick_List::Opens_On_Release(const QMouseEvent& event) const {
    return isEditable() && !Keys && event.button() == Qt::LeftButton;
}

void Pick_List::mousePressEvent(QMouseEvent* event) {
    if (Opens_On_Release(*event))
        event->accept();
    else
        QComboBox::mousePressEvent(event);
}

void Pick_List::mouseReleaseEvent(QMouseEvent* event) {
    if (!Opens_On_Release(*event))
        QComboBox::mouseReleaseEvent(event);
    else if (rect().contains(event->position().toPoint()))
        showPopup();
}

void Pick_List::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

}  // namespace zarvo
