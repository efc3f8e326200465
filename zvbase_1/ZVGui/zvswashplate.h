/*
 * Declares the swashplate view, a slider whose value is the rotation. Per-servo angles, ratios and
 * colours sit in arrays of four in private data. The type decides whether three or four servos are
 * painted and reported, and the fourth slot keeps its values under ThreePoint. Numbered properties
 * and slots forward to the indexed methods, which ignore indexes outside 0 to 3.
 */
#ifndef ZVSWASHPLATE_H
#define ZVSWASHPLATE_H

#include "zvgui_global.h"

#include <QAbstractSlider>
#include <QColor>
#include <QScopedPointer>

class ZVSwashplatePrivate;

// Servo layout of a swashplate seen from above. The slider value is a global
// rotation in degrees that turns every spoke when useGlobalRotation is set.
class ZVGUI_EXPORT ZVSwashplate : public QAbstractSlider
{
    Q_OBJECT
    Q_PROPERTY(SwashType type READ type WRITE setType)
    Q_PROPERTY(bool useGlobalRotation READ useGlobalRotation WRITE setGlobalRotation)
    Q_PROPERTY(int angle1 READ angle1 WRITE setAngle1)
    Q_PROPERTY(int ratio1 READ ratio1 WRITE setRatio1)
    Q_PROPERTY(int angle2 READ angle2 WRITE setAngle2)
    Q_PROPERTY(int ratio2 READ ratio2 WRITE setRatio2)
    Q_PROPERTY(int angle3 READ angle3 WRITE setAngle3)
    Q_PROPERTY(int ratio3 READ ratio3 WRITE setRatio3)
    Q_PROPERTY(int angle4 READ angle4 WRITE setAngle4)
    Q_PROPERTY(int ratio4 READ ratio4 WRITE setRatio4)
    Q_PROPERTY(QColor color1 READ color1 WRITE setColor1)
    Q_PROPERTY(QColor color2 READ color2 WRITE setColor2)
    Q_PROPERTY(QColor color3 READ color3 WRITE setColor3)
    Q_PROPERTY(QColor color4 READ color4 WRITE setColor4)

public:
    // ThreePoint uses servos 0 to 2; FourPoint uses all four.
    enum SwashType { ThreePoint = 0, FourPoint = 1 };
    Q_ENUM(SwashType)

    static constexpr int ServoCount = 4;

    explicit ZVSwashplate(QWidget *parent = nullptr);
    ~ZVSwashplate() override;

    SwashType type() const;
    bool useGlobalRotation() const;

    // The stored angle in degrees, without the rotation; 0 for a bad index.
    int angle(int servo) const;
    // Wraps negative angles into 0..359 and emits angleChanged with the rotation added.
    void setAngle(int servo, int angle);
    int ratio(int servo) const;
    // Ratios are relative weights in tenths of a percent, 1000 by default; negative ratios become
    // 0.
    void setRatio(int servo, int ratio);
    QColor color(int servo) const;
    void setColor(int servo, const QColor &color);

    int angle1() const { return angle(0); }
    int ratio1() const { return ratio(0); }
    int angle2() const { return angle(1); }
    int ratio2() const { return ratio(1); }
    int angle3() const { return angle(2); }
    int ratio3() const { return ratio(2); }
    int angle4() const { return angle(3); }
    int ratio4() const { return ratio(3); }
    QColor color1() const { return color(0); }
    QColor color2() const { return color(1); }
    QColor color3() const { return color(2); }
    QColor color4() const { return color(3); }

public slots:
    // Redeclared as a slot so that, besides storing the value, it emits every active servo's angle
    // plus the value.
    void setValue(int value);
    // Changes the servo count without emitting any signal.
    void setType(ZVSwashplate::SwashType type);
    void setGlobalRotation(bool globalRotation);

    void setAngle1(int angle) { setAngle(0, angle); }
    void setAngle2(int angle) { setAngle(1, angle); }
    void setAngle3(int angle) { setAngle(2, angle); }
    void setAngle4(int angle) { setAngle(3, angle); }

    void setRatio1(int ratio) { setRatio(0, ratio); }
    void setRatio2(int ratio) { setRatio(1, ratio); }
    void setRatio3(int ratio) { setRatio(2, ratio); }
    void setRatio4(int ratio) { setRatio(3, ratio); }

    // These take a percentage, so 100.0 gives the default ratio 1000.
    void setRatio1Percent(double ratio) { setRatio(0, percentToRatio(ratio)); }
    void setRatio2Percent(double ratio) { setRatio(1, percentToRatio(ratio)); }
    void setRatio3Percent(double ratio) { setRatio(2, percentToRatio(ratio)); }
    void setRatio4Percent(double ratio) { setRatio(3, percentToRatio(ratio)); }

    void setColor1(const QColor &color) { setColor(0, color); }
    void setColor2(const QColor &color) { setColor(1, color); }
    void setColor3(const QColor &color) { setColor(2, color); }
    void setColor4(const QColor &color) { setColor(3, color); }

signals:
    // Angle is the stored angle plus the rotation or slider value. It is not wrapped, so it can
    // exceed 359.
    void angleChanged(int index, int Angle);
    void ratioChanged(int index, int Ratio);
    void colorChanged(int index, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Truncates toward zero: 12.34 percent gives 123, and -0.05 gives 0.
    static int percentToRatio(double percent) { return static_cast<int>(percent * 10); }

    Q_DECLARE_PRIVATE(ZVSwashplate)
    QScopedPointer<ZVSwashplatePrivate> d_ptr;
};

#endif // ZVSWASHPLATE_H
