/*
 * Measures whether ticking a check box visibly changes its indicator. The parent widget is grabbed
 * once unticked and once ticked. Indicator pixels whose two colours reach a contrast ratio of 3:1
 * under the WCAG relative-luminance formula are counted.
 */
#include "checkmarkcontrast.h"

#include <QCheckBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace {

// A colour's relative luminance, from its gamma-encoded channels.
double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        // Undoes the sRGB gamma per channel before the channels are weighted by the eye's
        // sensitivity.
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel))
            + 0.0722 * linear(qBlue(pixel));
}

int plainlyDifferentPixels(const QImage &one, const QImage &other, const QRect &area)
{
    int pixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double a = luminance(one.pixel(x, y));
            const double b = luminance(other.pixel(x, y));
            // The WCAG ratio of lighter to darker luminance, each plus 0.05. For example,
            // luminances 0.2 and 0.0 give 0.25 / 0.05 = 5, which counts, while black against white
            // gives the maximum of 21.
            if ((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 3.0)
                ++pixels;
        }
    }
    return pixels;
}

QImage parentWithBox(QCheckBox *box, bool ticked)
{
    box->setChecked(ticked);
    // The parent is grabbed because the indicator rectangle is translated into the parent's
    // coordinates below.
    return box->parentWidget()->grab().toImage();
}

} // namespace

QString CheckMarkContrast::describe() const
{
    return QStringLiteral("%1 of %2 indicator pixels differ plainly")
            .arg(plainPixels)
            .arg(indicatorPixels);
}

CheckMarkContrast checkMarkContrast(QCheckBox *box)
{
    // Blocks toggled signals so that changing the tick for the two grabs starts no application
    // logic.
    const QSignalBlocker quiet(box);
    const bool wasTicked = box->isChecked();
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()
                                    ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                                    .translated(box->pos());
    CheckMarkContrast contrast;
    contrast.indicatorPixels = indicator.width() * indicator.height();
    contrast.plainPixels = plainlyDifferentPixels(parentWithBox(box, false),
                                                  parentWithBox(box, true), indicator);
    box->setChecked(wasTicked);
    return contrast;
}
