#ifndef WIDGETPROBE_H
#define WIDGETPROBE_H

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QWidget>

#include <cstdlib>

// Renders a widget offscreen at the given size, over a plain background.
inline QImage renderWidget(QWidget &widget, const QSize &size, const QColor &background = Qt::white)
{
    widget.resize(size);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline bool sameColor(QRgb actual, const QColor &expected, int tolerance = 8)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance
            && std::abs(qGreen(actual) - expected.green()) <= tolerance
            && std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

inline bool isBackground(QRgb actual)
{
    return sameColor(actual, Qt::white, 0);
}

// Whether any pixel of the rectangle has the colour.
inline bool colorIn(const QImage &image, const QRect &area, const QColor &color, int tolerance = 8)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (sameColor(image.pixel(x, y), color, tolerance))
                return true;
        }
    }
    return false;
}

// Whether any pixel of the rectangle is darker than the grey level given:
// finds thin lines that antialiasing spreads over two pixels.
inline bool darkIn(const QImage &image, const QRect &area, int maxGray = 60)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) <= maxGray)
                return true;
        }
    }
    return false;
}

#endif // WIDGETPROBE_H
