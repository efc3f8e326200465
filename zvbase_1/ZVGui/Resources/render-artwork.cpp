// Renders the library's artwork from its SVG sources:
//   render-artwork SOURCE.svg TARGET.(png|ico) [SIZE]
// The images are committed; run this after changing an SVG.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // A tool for the build machine: no display needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 3 || args.size() > 4) {
        err << "usage: render-artwork SOURCE.svg TARGET.(png|ico) [SIZE]\n";
        return 2;
    }

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << "cannot read " << args.at(1) << '\n';
        return 1;
    }
    const int size = args.size() == 4 ? args.at(3).toInt() : renderer.defaultSize().width();
    if (size <= 0) {
        err << "bad size\n";
        return 2;
    }

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    QImageWriter writer(args.at(2));
    if (!writer.write(image)) {
        err << "cannot write " << args.at(2) << ": " << writer.errorString() << '\n';
        return 1;
    }
    return 0;
}
