#include "platform/look.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

namespace zarvo {
namespace {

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
                return 4;
            case PM_HeaderMargin:
                return 2;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        // A drop-down list with a scroll bar, not a menu as tall as the screen.
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& content,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, content, widget);
        if (type == CT_ComboBox || type == CT_LineEdit)
            size.setHeight(option->fontMetrics.height() + 5);
        return size;
    }
};

}  // namespace

void Apply_Look() {
    QApplication::setStyle(new Compact_Style);
    QFont font({"WenQuanYi Micro Hei", "Microsoft YaHei UI", QApplication::font().family()}, 9);
    QApplication::setFont(font);
}

}  // namespace zarvo
