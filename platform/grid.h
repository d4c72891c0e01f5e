// A grid of texts that is edited in place. Enter on the grid opens its current cell's editor as a click
// on that cell does, so that a keyboard alone edits every cell. An editor's life over its cell keeps four
// rules:
//  - looking changes nothing: an editor left with its text as it opened commits nothing;
//  - an editor belongs to the cell it was opened on, and the header opens none;
//  - what is typed is not lost: a text box or a typed list that was typed into commits its text however
//    it is left, and a redraw of the cells neither closes it nor replaces what was typed in it;
//  - a list holds nothing typed, so it stays only where a click would open it now: any redraw closes
//    it, and so does resting the grid on another cell. A text box only looked at follows its cell, once
//    a composition in it has ended; until then what it holds is the cell's new text.
// A redraw is a change of any cell's text that the open editor's own pick did not make.
#pragma once

#include <QTableWidget>

#include <optional>

#include "platform/controls.h"

namespace zarvo {

// Row 0 is the first row under the header.
struct Cell {
    int row;
    int column;

    bool operator==(const Cell&) const = default;
};

// One cell's editor. Whatever is not given does nothing.
struct Cell_Editor {
    QStringList items;                             // with items it is a list, without them a text box
    std::function<QString(const QString&)> shows;  // what it opens with for a cell's text, if not that
    Key_Filter keys;                               // a list is pick-only without one

    std::function<void(int position)> pick;
    std::function<void(const QString&)> change;   // every change of the text box
    std::function<bool(const QString&)> accepts;  // false keeps the user in the cell
    // A changed text on leaving; without it, an editor that stores on every change stores once more,
    // over whatever a redraw brought meanwhile.
    std::function<void(const QString&)> commit;
    Action enter;
    Action closed;
};

class Grid final : public QTableWidget {
public:
    struct Names {
        const char* grid;
        const char* text_box = "";
        const char* list = "";
    };

    // In `format`, "|" parts the headings and a leading "^" centres its column.
    Grid(const Names& names, const QString& format, int rows);

    QString Cell_Text(Cell cell) const;
    void Set_Text(Cell cell, const QString& text);
    // Counts every Set_Text of the cell, of the text that it shows already too, so that a refusal can
    // tell whether the cell has been drawn since.
    unsigned Drawings(Cell cell) const;
    // A text that the data do not hold, shown while its message is open; it is no redraw, though a
    // text box only looked at follows it and the replacement that comes after it, as any text of its cell.
    void Show_For_Now(Cell cell, const QString& text);
    void Number_Rows(int first);

    // A column is as wide as its heading or a list of these items, and takes its share of the room left.
    void Make_Room(int column, const QStringList& items);

    // As if the user had clicked the cell.
    void Go_To(Cell cell);
    // Makes the cell the current one and leaves the view where it is; not while a text box is open.
    void Rest_On(Cell cell);

    void Edit(Cell cell, Cell_Editor editor);
    // Closes the editor without committing it, and hands over its text if that was changed.
    std::optional<QString> Drop_Editor();
    // The text stays in hand until the cell is left.
    void Hide_Text_Box();

    std::function<void(Cell)> On_Click;
    std::function<void(int row)> On_Number_Double_Click;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // The current cell moves only where the user clicks or steps: a typed letter finds no cell.
    void keyboardSearch(const QString& /*search*/) override {}
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Painter;

    struct Open_Editor {
        Cell cell;
        Cell_Editor editor;
        QWidget* control;
        QString unchanged_text;
    };

    void Connect_Editors();
    Qt::Alignment Alignment_Of(int column) const;
    QString Typed_Text() const;
    static QString Opening_Text(const Cell_Editor& editor, const QString& cell_text);
    bool Is_Untyped_List() const;
    bool Close_Editor();
    void Hide_Editor();
    void Place_Editor();
    std::size_t Drawn_Index(Cell cell) const;

    Text_Box* Text_Editor;
    Pick_List* List_Editor;
    std::optional<Open_Editor> Editing;
    bool Picking = false;
    std::vector<int> Least_Widths;
    std::vector<unsigned> Drawn;  // by row, then column
};

}  // namespace zarvo
