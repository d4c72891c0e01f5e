#include "platform/look.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>

namespace zarvo {
namespace {

constexpr int Arrow_Width = 13;

class Compact_Style final : public QProxyStyle {
public:
    Compact_Style() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
            case PM_LayoutLeftMargin:
            case PM_LayoutTopMargin:
            case PM_LayoutRightMargin:
            case PM_LayoutBottomMargin:
            case PM_LayoutHorizontalSpacing:
            case PM_LayoutVerticalSpacing:
                return qobject_cast<const QMessageBox*>(widget) ? 12 : 4;
            case PM_HeaderMargin:
                return 2;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        // A list drops down with a scroll bar, not as a menu as tall as the screen; buttons carry no picture.
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        // Alt pressed and released alone puts the menu bar under the keyboard, as on the desktop the
        // windows were drawn for.
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    // Fusion marks a menu title only while its menu is down, so that the title under the keyboard, which
    // the bar holds the focus for, would not show where the arrows and Enter act.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            element == CE_MenuBarItem && title && (title->state & State_Selected) && widget &&
            widget->hasFocus()) {
            QStyleOptionMenuItem chosen = *title;
            chosen.state |= State_Sunken;
            return QProxyStyle::drawControl(element, &chosen, painter, widget);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& content,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, content, widget);
        if (type == CT_ComboBox || type == CT_LineEdit)
            size.setHeight(option->fontMetrics.height() + 6);
        if (type == CT_ComboBox)
            size.setWidth(content.width() + Arrow_Width + 6);
        return size;
    }

    // A slim arrow, which leaves room for the text even in a grid's narrowest column.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_ComboBox && part == SC_ComboBoxArrow)
            rect.setLeft(option->rect.right() - Arrow_Width);
        if (control == CC_ComboBox && part == SC_ComboBoxEditField)
            rect.setRight(option->rect.right() - Arrow_Width);
        return rect;
    }
};

}  // namespace

void Apply_Look() {
    QApplication::setStyle(new Compact_Style);

    // The windows are shares of the screen, so their text goes with it.
    const int screen_width = QApplication::primaryScreen()->size().width();
    QFont font({"WenQuanYi Micro Hei", "Microsoft YaHei UI", QApplication::font().family()});
    font.setPixelSize(screen_width < 1200 ? 11 : screen_width < 1600 ? 12 : 14);
    QApplication::setFont(font);
}

}  // namespace zarvo
