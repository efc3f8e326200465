/*
 * Draws check-box indicators with the application palette for the widget, not the palette a style
 * sheet left in the option. Every other element goes unchanged to the base style.
 */
#include "plaincheckmarkstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QStyleOptionButton>

// Naming the application style makes the proxy create a base style of its own from that key.
PlainCheckMarkStyle::PlainCheckMarkStyle()
    : QProxyStyle(QApplication::style()->objectName())
{ }

void PlainCheckMarkStyle::apply(QCheckBox *box)
{
    auto *style = new PlainCheckMarkStyle;
    style->setParent(box);
    box->setStyle(style);
}

void PlainCheckMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                        QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != PE_IndicatorCheckBox || !button) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOptionButton plain = *button;
    // Only the palette is swapped; state, rect and other option fields stay as given.
    plain.palette = QApplication::palette(widget);
    QProxyStyle::drawPrimitive(element, &plain, painter, widget);
}
