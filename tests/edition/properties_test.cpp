// What must hold for the product as a whole.

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>

#include "tests/support/app_test.h"

namespace zarvo {
namespace {

constexpr std::array Editors{Window::Channels,  Window::Options, Window::Dtmf,     Window::Two_Tone,
                             Window::Five_Tone, Window::FM,      Window::Alignment};

class Property : public App_Test {
protected:
    // Runs `visit` on every page of the open editor that the user can get to.
    void On_Every_Page(const char* editor, const std::function<void(QWidget&)>& visit) {
        // The editor must be open already. The page it opens with is visited before the loop,
        // which starts from tab 1; a hidden tab strip leaves it at that page. Messages() clears
        // what the change of page raised before the visit clicks anything.
        QWidget& window = *Windows().Find(editor);
        const auto* tabs = window.findChild<QTabBar*>();
        visit(window);
        for (int tab = 1; tabs && tabs->isVisible() && tab < tabs->count(); ++tab) {
            Click_Tab(tab);
            Messages();
            visit(window);
        }
    }

    void Visit_Cells_And_Boxes(QWidget& window) {
        for (const auto* grid : window.findChildren<QTableView*>()) {
            const QAbstractItemModel& cells = *grid->model();
            for (int row = 0; grid->isVisible() && row < std::min(cells.rowCount(), 16); ++row)
                for (int column = cells.columnCount() - 1; column >= 0; --column)
                    Click(qPrintable(grid->objectName()), row, column);
        }
        // The names are gathered before the first click, so the list stays fixed whatever a click
        // shows, hides or disables. The cast keeps out line edits that are not a Text_Box.
        QStringList boxes;
        for (const auto* box : window.findChildren<QLineEdit*>())
            if (dynamic_cast<const Text_Box*>(box) && box->isVisible() && box->isEnabled())
                boxes << box->objectName();
        // Last, because a bad code draws the focus back.
        if (boxes.removeOne("Text_ANI"))
            boxes << "Text_ANI";
        for (const QString& box : boxes)
            Click(box);
    }

    void Expect_Fit(const char* editor);
};

// Plain bytes, bytes that are mostly small, and bytes that are mostly erased.
void Fill_Like_A_Stranger(std::span<Row> rows, unsigned seed) {
    // seed % 3 picks the kind: 0 leaves the random bytes, 1 and 2 replace those not divisible by
    // 4, about three in four. With seed 1 a 55 becomes 5 while a 56 stays; with seed 2 the 55
    // becomes Erased.
    Fill_Randomly(rows, seed);
    for (Row& row : rows)
        for (Byte& byte : row)
            if (seed % 3 != 0 && byte % 4 != 0)
                byte = seed % 3 == 1 ? Byte(byte % 10) : Erased;
}

// Whether drawing may put something else in place of this byte of `before`.
bool May_Be_Tidied(const Image& before, int row, int column) {
    const auto beyond = [&](int last) { return before[row][column] > last; };
    const auto has_gap = [&] {
        return std::ranges::any_of(before[row], [](Byte code) { return code > 15; });
    };
    // Keys count bytes from the start of row 224, so 18 is row 225, byte 2, which may change if it
    // held more than 199. A byte at its last value or less must stay.
    static const std::map<int, int> last_setting{
        {0, 1},  {2, 9},    {5, 39}, {6, 10}, {8, 50},  {9, 1},  {14, 3},   {15, 1},  {16, 1},
        {17, 1}, {18, 199}, {19, 2}, {22, 3}, {23, 30}, {25, 2}, {26, 199}, {27, 10}, {29, 2},
        {30, 2}, {31, 1},   {32, 2}, {33, 3}, {34, 3},  {35, 3}, {41, 2},   {42, 3},  {43, 4}};

    // Rows 256 to 455 are judged by the first byte of the row 256 lower: row 300 may change only
    // if row 44 began with Erased.
    if (row < 200 || (row >= 256 && row < 456))
        return before[row % 256][0] == Erased;
    if (const auto setting = last_setting.find((row - 224) * 16 + column); setting != last_setting.end())
        return beyond(setting->second);
    // One code above 15 anywhere in the row excuses all of its bytes.
    if ((row >= 237 && row <= 239) || (row >= 656 && row <= 677 && row != 671) || row == 685 || row == 686)
        return has_gap();
    // Bytes 0 to 7 and 8 to 13 are two fields, each excused as a whole. One bad digit is enough,
    // and for the first field so is a value outside Band_Lim[0]: 4 0 0 0 2 5 0 0 is judged by its
    // first three digits, as 400.
    if ((row == 240 || row == 242) && column < 14) {
        const std::span<const Byte> digits =
            column < 8 ? Vfo::Frequency.Of(before[row]) : Vfo::Offset.Of(before[row]);
        const auto mhz = static_cast<double>(Digits_Value(digits.first(3)));
        return !Are_Digits(digits) || (column < 8 && !Band_Lim[0].Hold(mhz));
    }
    // column ^ 1 pairs byte 0 with 1 and 2 with 3, so an Erased byte excuses its partner too.
    // Bytes 4 to 11 have a last value each: byte 6 may change if it held more than 3.
    if ((row == 241 || row == 243) && column < 12)
        return column < 4 ? before[row][column] == Erased || before[row][column ^ 1] == Erased
                          : beyond(std::array{14, 2, 3, 1, 1, 1, 2, 4}[column - 4]);
    static const std::map<std::pair<int, int>, int> last_position{
        {{671, 0}, 195}, {{671, 1}, 195}, {{687, 0}, 1},   {{687, 6}, 39}, {{687, 7}, 79},
        {{735, 0}, 100}, {{735, 1}, 100}, {{735, 2}, 100}, {{767, 0}, 79}};
    // A place that no rule names must not change at all.
    const auto list = last_position.find({row, column});
    return list != last_position.end() && beyond(list->second);
}

TEST_F(Property, Looking_At_Any_Image_Changes_Nothing_But_The_Known_Tidying) {
    Start();
    for (unsigned seed = 0; seed < 3; ++seed) {
        Fill_Like_A_Stranger(Edata, seed);
        Fill_Like_A_Stranger(std::span(State.Adj_Data).subspan(Adj::Deviation), seed);
        const Shared_State before = State;
        for (const char* editor : Editors) {
            SCOPED_TRACE(testing::Message() << editor << ", seed " << seed);
            Open(editor);
            // Marked after the opening: an editor may tidy while it opens, but walking through its
            // pages and closing it must change nothing further.
            Mark();
            On_Every_Page(editor, [this](QWidget& window) { Visit_Cells_And_Boxes(window); });
            Click("Command_close");
            Messages();
            EXPECT_FALSE(Is_Open(editor));
            EXPECT_EQ(Since_Mark(), Changes{});
        }
        // Compared with the image from before the first editor opened, so each change is judged by
        // the value that the byte had then.
        for (const auto& [place, value] : Changed(before.Edata, Edata))
            EXPECT_TRUE(May_Be_Tidied(before.Edata, place.first, place.second))
                << "row " << place.first << ", byte " << place.second << ", seed " << seed;
        EXPECT_EQ(Changed(before.Adj_Data, State.Adj_Data), Changes{});
    }
}

void Property::Expect_Fit(const char* editor) {
    SCOPED_TRACE(editor);
    Open(editor);
    On_Every_Page(editor, [](QWidget& window) {
        for (const auto* view : window.findChildren<QAbstractScrollArea*>()) {
            // Grids and lists may scroll down, a page in a QScrollArea may not, and nothing may
            // scroll sideways.
            const bool scrolls_down =
                qobject_cast<const QScrollArea*>(view) && view->verticalScrollBar()->isVisible();
            EXPECT_FALSE(view->horizontalScrollBar()->isVisible() || scrolls_down);
        }
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            const bool captioned =
                qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control);
            EXPECT_FALSE(captioned && control->isVisible() &&
                         control->width() < control->minimumSizeHint().width())
                << control->objectName().toStdString();
        }
    });
    Click("Command_close");
}

TEST_F(Property, Every_Page_Fits_Its_Window_In_Both_Languages_And_Editions) {
    for (const auto edition : {Premium_Edition, Standard_Edition}) {
        Start(edition());
        for (const char* language : {"Language_eng", "Language_chn"}) {
            SCOPED_TRACE(language);
            Choose(language);
            for (const char* editor : Editors)
                Expect_Fit(editor);
        }
    }
}

// On a small screen some windows need more room than their share of the main window. They stay where they
// are placed: centred across the main window, and the port dialog 33 pixels above its middle.
TEST_F(Property, A_Window_Widened_By_Its_Content_Stays_Centred) {
    const std::pair<const char*, int> windows[] = {
        {Window::Port_Setup, -33}, {Window::Channels, 0},  {Window::Options, 0}, {Window::Dtmf, 0},
        {Window::Two_Tone, 0},     {Window::Five_Tone, 0}, {Window::FM, 0},      {Window::Alignment, 0},
    };
    Start();
    Messages();  // a small screen's advice
    for (const auto& [name, above] : windows) {
        SCOPED_TRACE(name);
        name == Window::Port_Setup ? Choose("proc_setup") : Open(name);
        const QRect frame = Windows().Find(name)->parentWidget()->geometry();
        const QRect client = Windows().viewport()->rect();
        EXPECT_LE(std::abs(frame.center().x() - client.center().x()), 1);
        // A frame as tall as the area or taller has no room to be centred in height, so only its
        // place across is checked. The 1 pixel allows for the rounding of QRect centres.
        if (frame.height() < client.height()) {
            EXPECT_LE(std::abs(frame.center().y() - client.center().y() - above), 1);
        }
        Windows().Unload(Windows().Names());
        Settle();
    }
}

}  // namespace
}  // namespace zarvo
