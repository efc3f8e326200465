#ifndef SAMEPICTURE_H
#define SAMEPICTURE_H

#include <QImage>

#include <cstdlib>

// Whether two pictures show the same: same size, and no colour channel of any pixel
// apart by more than one step. Converting a half-transparent pixel to and from
// premultiplied alpha rounds differently on processors with other vector units.
inline bool samePicture(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return false;
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = lineA[x];
            const QRgb q = lineB[x];
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1
                || std::abs(qBlue(p) - qBlue(q)) > 1 || std::abs(qAlpha(p) - qAlpha(q)) > 1)
                return false;
        }
    }
    return true;
}

#endif // SAMEPICTURE_H
