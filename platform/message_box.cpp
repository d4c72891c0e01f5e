#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>

#include <deque>

namespace zarvo {
namespace {

struct Waiting_Action {
    QPointer<QObject> context;
    Action action;
};

QList<QWidget*> Open_Boxes;
std::deque<Waiting_Action> Waiting;

void Run_Waiting() {
    while (Open_Boxes.isEmpty() && !Waiting.empty()) {
        const Waiting_Action next = std::move(Waiting.front());
        Waiting.pop_front();
        if (next.context)
            next.action();
    }
}

class Box final : public QMessageBox {
public:
    explicit Box(QWidget* parent) : QMessageBox(parent) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowModality(Qt::ApplicationModal);
        Open_Boxes << this;
        qApp->installEventFilter(this);

        connect(this, &QDialog::finished, this, [this] {
            qApp->removeEventFilter(this);
            Open_Boxes.removeAll(this);
            (Open_Boxes.isEmpty() ? parentWidget() : Open_Boxes.last())->activateWindow();
            Run_Waiting();
        });
    }

    ~Box() override { Open_Boxes.removeAll(this); }

protected:
    // QMessageBox sets its own fixed size whenever it is shown or laid out anew, so the room for the
    // title is added after it.
    bool event(QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool handled = QMessageBox::event(event);
        if (type == QEvent::Show || type == QEvent::LayoutRequest)
            setFixedSize(std::max(width(), Title_Width()), height());
        return handled;
    }

    // A click moves the focus before it reaches its control. If that move raised this box, the click
    // is already past the modality and must not go on to press a button or tick a box.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !target->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(target)->window();
        return !Open_Boxes.contains(window) && window->windowType() != Qt::Popup;
    }

private:
    int Title_Width() const;
};

// The window system draws the title in a bold sans-serif face of its own, which is often wider than
// ours, and cuts a title that does not fit. Beside it, the window's icon and three buttons of about a
// line square each, with the gaps around them, take some eight lines.
int Box::Title_Width() const {
    QFont face("Sans");
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(QFontInfo(font()).pixelSize());
    face.setBold(true);
    return QFontMetrics(face).horizontalAdvance(windowTitle()) + 8 * fontMetrics().height();
}

// All at once, because a file name may itself hold a "%2".
QString Filled(const QString& text, const QStringList& details) {
    QStringList pieces = text.split('%');
    for (QString& piece : std::span(pieces).subspan(1))
        piece = details.value(piece.left(1).toInt() - 1) + piece.mid(1);
    return pieces.join("");
}

// A label parts lines between words only, so a word wider than half the screen, such as a long path,
// gets places where a line may break.
QString Breakable(const QString& text, const QFontMetrics& metrics, int room) {
    static const QRegularExpression word("\\S+");
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        result += text.mid(done, match.capturedStart() - done);
        done = match.capturedEnd();
        QString line;
        for (const QChar character : match.captured()) {
            if (!character.isLowSurrogate() && !line.isEmpty() &&
                metrics.horizontalAdvance(line + character) > room) {
                result += line + QChar(0x200B);
                line.clear();
            }
            line += character;
        }
        result += line;
    }
    return result + text.mid(done);
}

}  // namespace

void Msg_Box(QWidget* owner, const Message& message, bool chinese, const QStringList& details) {
    constexpr std::array icons{QMessageBox::Warning, QMessageBox::Information, QMessageBox::NoIcon};
    const QString title = message.title.In(chinese);

    auto* box = new Box(owner->window());
    box->setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box->setIcon(icons[message.icon]);
    box->setTextFormat(Qt::PlainText);
    box->setText(Breakable(Filled(message.text.In(chinese), details), box->fontMetrics(),
                           box->screen()->availableGeometry().width() / 2));
    box->setStandardButtons(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setText(Text("确定", "OK").In(chinese));
    box->show();
}

int Open_Box_Count() {
    return static_cast<int>(Open_Boxes.size());
}

int Waiting_Count() {
    return static_cast<int>(Waiting.size());
}

void After_Boxes(QObject* context, Action action) {
    if (Open_Boxes.isEmpty())
        action();
    else
        Waiting.push_back({context, std::move(action)});
}

}  // namespace zarvo
