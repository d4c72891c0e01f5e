#include "platform/grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <numeric>

#include "platform/focus.h"
#include "platform/keys.h"

namespace zarvo {
namespace {

constexpr int Heading_Padding = 7;

}  // namespace

class Grid::Painter final : public QStyledItemDelegate {
public:
    explicit Painter(Grid* grid) : QStyledItemDelegate(grid), Owner(*grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const Cell cell{index.row(), index.column()};
        option->displayAlignment = Owner.Alignment_Of(cell.column);
        if (cell.column == 0)
            option->backgroundBrush = option->palette.window();
        // A hidden text box still holds what was typed, and the user should not think it lost.
        if (Owner.Editing && Owner.Editing->cell == cell && Owner.Editing->control->isHidden()) {
            option->text = Owner.Typed_Text();
            option->features |= QStyleOptionViewItem::HasDisplay;
        }
    }

private:
    const Grid& Owner;
};

Grid::Grid(const Names& names, const QString& format, int rows)
    : Text_Editor(new Text_Box(names.text_box)), List_Editor(new Pick_List(names.list)) {
    setObjectName(names.grid);
    setItemDelegate(new Painter(this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);

    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    const QStringList headings = format.split('|');
    setRowCount(rows);
    setColumnCount(static_cast<int>(headings.size()));
    Least_Widths.resize(headings.size());
    Drawn.resize(static_cast<std::size_t>(rows) * headings.size());
    for (int column = 0; column < columnCount(); ++column) {
        const bool centred = headings[column].startsWith('^');
        auto* heading = new QTableWidgetItem(headings[column].mid(centred ? 1 : 0));
        heading->setTextAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        setHorizontalHeaderItem(column, heading);
        Least_Widths[column] = fontMetrics().horizontalAdvance(heading->text()) + Heading_Padding;
        for (int row = 0; row < rows; ++row)
            setItem(row, column, new QTableWidgetItem);
    }
    Connect_Editors();
}

void Grid::Connect_Editors() {
    for (QWidget* control : std::initializer_list<QWidget*>{Text_Editor, List_Editor}) {
        control->setParent(viewport());
        control->hide();
    }
    // A list that cannot be typed into has stored its pick already, and may stay where it is.
    On_Leave(List_Editor, [this] {
        if (Editing && Editing->editor.keys)
            Close_Editor();
    });
    Text_Editor->On_Left = [this] { Close_Editor(); };

    Text_Editor->On_Change = [this] {
        if (Editing && Editing->editor.change)
            Editing->editor.change(Typed_Text());
    };
    List_Editor->On_Pick = [this](int position) {
        if (!Editing)
            return;
        Editing->unchanged_text = Typed_Text();
        const bool outer = std::exchange(Picking, true);
        Editing->editor.pick(position);
        Picking = outer;
    };
}

QString Grid::Cell_Text(Cell cell) const {
    return item(cell.row, cell.column)->text();
}

void Grid::Set_Text(Cell cell, const QString& text) {
    ++Drawn[Drawn_Index(cell)];
    if (text == Cell_Text(cell))
        return;
    // A list kept over a redrawn record would let the next key write into it.
    if (!Picking && Is_Untyped_List())
        Drop_Editor();
    Show_For_Now(cell, text);
}

std::size_t Grid::Drawn_Index(Cell cell) const {
    return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(columnCount()) +
           static_cast<std::size_t>(cell.column);
}

unsigned Grid::Drawings(Cell cell) const {
    return Drawn[Drawn_Index(cell)];
}

void Grid::Show_For_Now(Cell cell, const QString& text) {
    // A text box that was typed into keeps what was typed, for the leave of its cell to commit.
    if (Editing && Editing->cell == cell && Editing->control == Text_Editor &&
        Typed_Text() == Editing->unchanged_text) {
        Editing->unchanged_text = Opening_Text(Editing->editor, text);
        Text_Editor->Show(Editing->unchanged_text);
    }
    item(cell.row, cell.column)->setText(text);
}

void Grid::Number_Rows(int first) {
    for (int row = 0; row < rowCount(); ++row)
        Set_Text({row, 0}, QString::number(first + row));
}

void Grid::Make_Room(int column, const QStringList& items) {
    List_Editor->Fill(items);
    Least_Widths[column] = std::max(Least_Widths[column], List_Editor->minimumSizeHint().width());
}

void Grid::Go_To(Cell cell) {
    if (!Close_Editor() || !Leave_Control())
        return;
    setCurrentCell(cell.row, cell.column);
    scrollTo(currentIndex());
    On_Click(cell);
}

void Grid::Rest_On(Cell cell) {
    // Moving away would leave a typed text under its editor, which only the user does.
    if (Is_Untyped_List())
        Drop_Editor();
    if (Editing)
        return;
    setAutoScroll(false);
    setCurrentCell(cell.row, cell.column);
    setAutoScroll(true);
}

void Grid::Edit(Cell cell, Cell_Editor editor) {
    const QString text = Opening_Text(editor, Cell_Text(cell));
    QWidget* control = nullptr;
    if (editor.items.isEmpty()) {
        control = Text_Editor;
        Text_Editor->Keys = editor.keys;
        Text_Editor->On_Enter = editor.enter;
        Text_Editor->setAlignment(Alignment_Of(cell.column));
        Text_Editor->Show(text);
        Text_Editor->selectAll();
    } else {
        control = List_Editor;
        List_Editor->Allow_Typing(editor.keys);
        List_Editor->On_Enter = editor.enter;
        List_Editor->Fill(editor.items);
        List_Editor->Show(text);
    }
    Editing = Open_Editor{cell, std::move(editor), control, text};
    Place_Editor();
    control->show();
    control->setFocus();
    Enter_Control(control);
}

Qt::Alignment Grid::Alignment_Of(int column) const {
    return Qt::Alignment(horizontalHeaderItem(column)->textAlignment());
}

QString Grid::Typed_Text() const {
    return Editing->control == Text_Editor ? Text_Editor->Held_Text() : List_Editor->currentText();
}

QString Grid::Opening_Text(const Cell_Editor& editor, const QString& cell_text) {
    return editor.shows ? editor.shows(cell_text) : cell_text;
}

// A list that was typed into holds its text as a text box does; any other list holds nothing.
bool Grid::Is_Untyped_List() const {
    return Editing && Editing->control == List_Editor && Typed_Text() == Editing->unchanged_text;
}

bool Grid::Close_Editor() {
    if (!Editing)
        return true;
    const Cell_Editor editor = Editing->editor;
    if (editor.accepts && Typed_Text() != Editing->unchanged_text && !editor.accepts(Typed_Text())) {
        Editing->control->show();
        Refocus(Editing->control);
        return false;
    }
    const std::optional<QString> changed = Drop_Editor();
    if (const auto& commit = editor.commit ? editor.commit : editor.change; changed && commit)
        commit(*changed);
    if (editor.closed)
        editor.closed();
    return true;
}

std::optional<QString> Grid::Drop_Editor() {
    if (!Editing)
        return std::nullopt;
    const QString text = Typed_Text();
    const bool changed = text != Editing->unchanged_text;
    Forget_Control_Within(this);
    Hide_Editor();
    Editing.reset();
    viewport()->update();
    return changed ? std::optional(text) : std::nullopt;
}

void Grid::Hide_Text_Box() {
    if (Editing && Editing->control == Text_Editor)
        Hide_Editor();
}

void Grid::Hide_Editor() {
    // Hiding the control that has the focus would send the focus out of the grid.
    if (window()->focusWidget() == Editing->control)
        setFocus();
    Editing->control->hide();
}

void Grid::Place_Editor() {
    if (Editing)
        Editing->control->setGeometry(visualRect(model()->index(Editing->cell.row, Editing->cell.column)));
}

void Grid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton)
        Go_To({index.row(), index.column()});
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (On_Number_Double_Click && index.column() == 0 && index == currentIndex() &&
        event->button() == Qt::LeftButton)
        On_Number_Double_Click(index.row());
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    // A hand that slips during a click must not drag the current cell from under its editor.
    event->accept();
}

void Grid::keyPressEvent(QKeyEvent* event) {
    // An editor that a scroll hid holds its text for the leave of its cell, which Enter is not.
    if (Is_Enter(*event) && !Editing && currentIndex().isValid())
        Go_To({currentRow(), currentColumn()});
    else
        QTableWidget::keyPressEvent(event);
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    if (Editing && Editing->cell != Cell{current.row(), current.column()} && !Close_Editor())
        setCurrentCell(Editing->cell.row, Editing->cell.column);
}

void Grid::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    Hide_Text_Box();
    Place_Editor();
}

void Grid::resizeEvent(QResizeEvent* event) {
    const int line = List_Editor->minimumSizeHint().height();
    verticalHeader()->setDefaultSectionSize(std::clamp(viewport()->height() / rowCount(), line, 2 * line));
    int least = std::reduce(Least_Widths.begin(), Least_Widths.end());
    int room = std::max(least, viewport()->width());
    for (int column = 0; column < columnCount(); ++column) {
        const int width = Least_Widths[column] * room / least;
        setColumnWidth(column, width);
        least -= Least_Widths[column];
        room -= width;
    }
    QTableWidget::resizeEvent(event);
    Place_Editor();
}

}  // namespace zarvo
