#ifndef ABSTRACTPORT_H
#define ABSTRACTPORT_H

#include "zvgui_global.h"

#include <QColor>
#include <QFont>
#include <QScopedPointer>
#include <QWidget>

class QPainter;
class AbstractPortPrivate;

// Base of the connector diagrams: keeps the status of every pin and the
// colours the statuses are shown in. Pins never set are undefined.
class ZVGUI_EXPORT AbstractPort : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor undefined READ colorUndefined WRITE setColorUndefined)
    Q_PROPERTY(QColor operational READ colorOperational WRITE setColorOperational)
    Q_PROPERTY(QColor faulty READ colorFaulty WRITE setColorFaulty)

public:
    enum PinStatus { Undefined = -1, Operational = 0, Faulty = 255 };
    Q_ENUM(PinStatus)

    explicit AbstractPort(QWidget *parent = nullptr);
    ~AbstractPort() override;

    int pinStatus(uint pin) const;
    QColor colorByStatus(int status) const;

    QColor colorUndefined() const;
    QColor colorOperational() const;
    QColor colorFaulty() const;

public slots:
    void clear();
    void setColorUndefined(const QColor &color);
    void setColorOperational(const QColor &color);
    void setColorFaulty(const QColor &color);

protected slots:
    void setPinStatus(uint pinNumber, int status);

protected:
    // A hole is a filled circle of the given diameter, its ring one pixel
    // wider all round.
    static void paintHole(QPainter &painter, const QPoint &topLeft, int diameter,
                          const QColor &fill, const QColor &edge, const QColor &ring);
    // The application's default font, sized in pixels: the labels are laid
    // out in pixels, whatever the screen's font resolution.
    static QFont labelFont(int pixelSize);

private:
    Q_DECLARE_PRIVATE(AbstractPort)
    QScopedPointer<AbstractPortPrivate> d_ptr;
};

#endif // ABSTRACTPORT_H
