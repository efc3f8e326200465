#ifndef CUSTOMZIZEZODVIEW_H
#define CUSTOMZIZEZODVIEW_H

#include "custompageview.h"

// The custom tail torque precompensation (ZizeZod) of a family's units: its direction and
// its reactions to cyclic and collective input and asymmetry, each a spin box with its bar.
// Every family's form uses the object names this page binds and connects by; the family
// names the parameters and translates the texts in its page's context.
class CustomZizezodView : public CustomPageView
{
    Q_OBJECT

public:
    struct Ids
    {
        quint16 selection;
        quint16 direction;
        quint16 collective;
        quint16 cyclic;
        quint16 asymmetry;
    };

protected:
    using CustomPageView::CustomPageView;

    // After the form is built.
    void bindForm(const Ids &ids, QLabel *status, QAbstractButton *activate);
};

#endif // CUSTOMZIZEZODVIEW_H
