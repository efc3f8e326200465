#ifndef PLAINCHECKMARKSTYLE_H
#define PLAINCHECKMARKSTYLE_H

#include <QProxyStyle>

class QCheckBox;

// The application's style, with a check box's indicator drawn in the application's own
// colours. A style sheet's text colour also colours the check mark under some styles: white
// text on a dark bar left a light mark on a white box, ticked and unticked alike.
class PlainCheckMarkStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Gives the box a style of its own, which the box owns; its text keeps its colour.
    static void apply(QCheckBox *box);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    PlainCheckMarkStyle();
};

#endif // PLAINCHECKMARKSTYLE_H
