// Renders the libraries' artwork from its SVG sources:
//   render-artwork SOURCE.svg TARGET.(png|ico) [WIDTH]
// The height follows the SVG's aspect ratio. The images are committed; run
// this after changing an SVG.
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
        err << "usage: render-artwork SOURCE.svg TARGET.(png|ico) [WIDTH]\n";
        return 2;
    }

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << "cannot read " << args.at(1) << '\n';
        return 1;
    }
    const QSize defaultSize = renderer.defaultSize();
    const int width = args.size() == 4 ? args.at(3).toInt() : defaultSize.width();
    if (width <= 0 || defaultSize.isEmpty()) {
        err << "bad size\n";
        return 2;
    }
    const int height = qRound(qreal(width) * defaultSize.height() / defaultSize.width());

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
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
