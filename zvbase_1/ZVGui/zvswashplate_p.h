/*
 * Private swashplate state. The defaults are a three-point plate with servos at 0, 120 and 240
 * degrees, all at ratio 1000, in red, green and blue.
 */
#ifndef ZVSWASHPLATE_P_H
#define ZVSWASHPLATE_P_H

#include "zvswashplate.h"

#include <array>

class QPainter;

class ZVSwashplatePrivate
{
    Q_DECLARE_PUBLIC(ZVSwashplate)

public:
    explicit ZVSwashplatePrivate(ZVSwashplate *view)
        : q_ptr(view)
    { }

    // Checks against the array size, not servoCount, so servo 3 stays settable on a three-point
    // plate.
    static bool isServo(int servo) { return servo >= 0 && servo < ZVSwashplate::ServoCount; }
    int servoCount() const { return type == ZVSwashplate::FourPoint ? 4 : 3; }
    // The slider value when it turns the spokes, else 0.
    int rotation() const;
    void paintDirectionArrow(QPainter &painter) const;

    ZVSwashplate *q_ptr;
    ZVSwashplate::SwashType type = ZVSwashplate::ThreePoint;
    bool useGlobalRotation = false;
    std::array<int, ZVSwashplate::ServoCount> angles{{0, 120, 240, 0}};
    std::array<int, ZVSwashplate::ServoCount> ratios{{1000, 1000, 1000, 1000}};
    std::array<QColor, ZVSwashplate::ServoCount> colors{{Qt::red, Qt::green, Qt::blue, Qt::black}};
};

#endif // ZVSWASHPLATE_P_H
