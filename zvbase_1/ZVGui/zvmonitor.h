/*
 * Declares the response-curve monitor, a frame whose four curve records live in private data. The
 * indexed getters and setters do the work and ignore indexes outside 0 to 3; for such indexes the
 * getters return 0 or an invalid colour. The numbered properties and slots only forward 1 to 4
 * onto indexes 0 to 3, so forms and signal connections can address one curve. paintEvent draws
 * through the virtual calcValue, absX and absY, so a subclass can change the curve shape or the
 * pixel mapping.
 */
#ifndef ZVMONITOR_H
#define ZVMONITOR_H

#include "zvgui_global.h"

#include <QColor>
#include <QFrame>
#include <QScopedPointer>

class ZVMonitorPrivate;

// Plots stick-response curves: output over stick input -150..150 for four
// curves, each shaped by a linear gain and an exponential rate.
class ZVGUI_EXPORT ZVMonitor : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor color1 READ color1 WRITE setColor1)
    Q_PROPERTY(int linearGain1 READ linearGain1 WRITE setLinearGain1)
    Q_PROPERTY(int exponentialRate1 READ exponentialRate1 WRITE setExponentialRate1)
    Q_PROPERTY(QColor color2 READ color2 WRITE setColor2)
    Q_PROPERTY(int linearGain2 READ linearGain2 WRITE setLinearGain2)
    Q_PROPERTY(int exponentialRate2 READ exponentialRate2 WRITE setExponentialRate2)
    Q_PROPERTY(QColor color3 READ color3 WRITE setColor3)
    Q_PROPERTY(int linearGain3 READ linearGain3 WRITE setLinearGain3)
    Q_PROPERTY(int exponentialRate3 READ exponentialRate3 WRITE setExponentialRate3)
    Q_PROPERTY(QColor color4 READ color4 WRITE setColor4)
    Q_PROPERTY(int linearGain4 READ linearGain4 WRITE setLinearGain4)
    Q_PROPERTY(int exponentialRate4 READ exponentialRate4 WRITE setExponentialRate4)

public:
    struct CurveType
    {
        // Output at full deflection in percent; the setter clamps it to 0..100.
        int linearGain = 100;
        // Blends between linear (0) and quadratic (125) response, and negative values bend the
        // curve the other way. Clamped to -125..125.
        int exponentialRate = 0;
        QColor color = Qt::black;
        // Set by highlight and cleared by unhighlight.
        bool highlighted = false;
    };

    // The number of curve records the constructor creates and paintEvent draws.
    static constexpr int m_iCurveCount = 4;

    explicit ZVMonitor(QWidget *parent = nullptr);
    ~ZVMonitor() override;

    // Output for input x on the given curve; 0 for a bad index.
    virtual int calcValue(int curve, int x) const;
    // Pixel column for an input value; positive inputs lie left of the centre.
    virtual int absX(int value) const;
    // Pixel row for an output value; positive outputs lie below the centre.
    virtual int absY(int value) const;

    int linearGain(int curve) const;
    void setLinearGain(int curve, int gain);
    int exponentialRate(int curve) const;
    void setExponentialRate(int curve, int rate);
    QColor color(int curve) const;
    void setColor(int curve, const QColor &color);
    // Marks a curve without repainting; any number of curves can be marked at once.
    void highlight(int curve);

    QColor color1() const { return color(0); }
    int linearGain1() const { return linearGain(0); }
    int exponentialRate1() const { return exponentialRate(0); }
    QColor color2() const { return color(1); }
    int linearGain2() const { return linearGain(1); }
    int exponentialRate2() const { return exponentialRate(1); }
    QColor color3() const { return color(2); }
    int linearGain3() const { return linearGain(2); }
    int exponentialRate3() const { return exponentialRate(2); }
    QColor color4() const { return color(3); }
    int linearGain4() const { return linearGain(3); }
    int exponentialRate4() const { return exponentialRate(3); }

public slots:
    // Clears the mark on every curve.
    void unhighlight();

    void highlight1() { highlight(0); }
    void setLinearGain1(int linearGain) { setLinearGain(0, linearGain); }
    void setExponentialRate1(int exponentialRate) { setExponentialRate(0, exponentialRate); }
    void setColor1(const QColor &color) { setColor(0, color); }

    void highlight2() { highlight(1); }
    void setLinearGain2(int linearGain) { setLinearGain(1, linearGain); }
    void setExponentialRate2(int exponentialRate) { setExponentialRate(1, exponentialRate); }
    void setColor2(const QColor &color) { setColor(1, color); }

    void highlight3() { highlight(2); }
    void setLinearGain3(int linearGain) { setLinearGain(2, linearGain); }
    void setExponentialRate3(int exponentialRate) { setExponentialRate(2, exponentialRate); }
    void setColor3(const QColor &color) { setColor(2, color); }

    void highlight4() { highlight(3); }
    void setLinearGain4(int linearGain) { setLinearGain(3, linearGain); }
    void setExponentialRate4(int exponentialRate) { setExponentialRate(3, exponentialRate); }
    void setColor4(const QColor &color) { setColor(3, color); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DECLARE_PRIVATE(ZVMonitor)
    QScopedPointer<ZVMonitorPrivate> d_ptr;
};

#endif // ZVMONITOR_H
