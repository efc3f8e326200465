// Renders the libraries' artwork from its SVG sources, at the size each SVG gives:
//   render-artwork SOURCE.svg TARGET.(png|ico)
//   render-artwork --check SOURCE.svg TARGET.(png|ico) [SOURCE.svg TARGET...]
// The images are committed; the check fails for every image that differs from
// a fresh render of its SVG.
#include "samepicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The SVG drawn onto a transparent image of its own size; a null image if it
// cannot be read.
QImage render(const QString &source)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        err() << "cannot read " << source << '\n';
        return QImage();
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QByteArray formatOf(const QString &target)
{
    return QFileInfo(target).suffix().toLower().toLatin1();
}

bool write(const QString &source, const QString &target)
{
    const QImage image = render(source);
    if (image.isNull())
        return false;
    QImageWriter writer(target, formatOf(target));
    if (!writer.write(image)) {
        err() << "cannot write " << target << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

// Compares what the image file holds with what writing a fresh render would
// store, so that the image format's own conversions do not count.
bool isCurrent(const QString &source, const QString &target)
{
    const QImage image = render(source);
    if (image.isNull())
        return false;
    QBuffer fresh;
    fresh.open(QIODevice::ReadWrite);
    QImageWriter(&fresh, formatOf(target)).write(image);
    fresh.seek(0);
    const QImage expected = QImageReader(&fresh, formatOf(target)).read();
    const QImage committed = QImageReader(target, formatOf(target)).read();
    if (committed.isNull() || expected.isNull() || !samePicture(committed, expected)) {
        err() << target << " is not rendered from " << source
              << " (render it again: cmake --build <build dir> --target artwork)\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // A tool for the build machine: no display needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);

    const bool check = !args.isEmpty() && args.first() == QLatin1String("--check");
    if (check)
        args.removeFirst();
    if (args.isEmpty() || args.size() % 2 != 0 || (!check && args.size() != 2)) {
        err() << "usage: render-artwork SOURCE.svg TARGET.(png|ico)\n"
                 "       render-artwork --check SOURCE.svg TARGET.(png|ico) [SOURCE TARGET...]\n";
        return 2;
    }

    bool ok = true;
    for (int i = 0; i < args.size(); i += 2)
        ok = (check ? isCurrent(args.at(i), args.at(i + 1)) : write(args.at(i), args.at(i + 1)))
                && ok;
    return ok ? 0 : 1;
}
