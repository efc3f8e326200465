#ifndef ZVDEVICEPROMPTS_H
#define ZVDEVICEPROMPTS_H

#include <QString>

class QWidget;

// How device pages ask the user: their message boxes and the update file dialog.
// One object per plug-in, replaceable so that pages can be driven without modal
// loops.
class ZVDevicePrompts
{
public:
    enum Severity { Question, Critical };

    virtual ~ZVDevicePrompts();

    // Yes and No, no default button; true for Yes.
    virtual bool ask(QWidget *parent, Severity severity, const QString &title, const QString &text);
    // A critical box with an OK button.
    virtual void tellFailure(QWidget *parent, const QString &title, const QString &text);
    // An information box with an OK button.
    virtual void tellNotice(QWidget *parent, const QString &title, const QString &text);
    // An empty text when the user cancels.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &filter);

    static ZVDevicePrompts *instance();
    // Takes the prompts; nullptr restores the interactive ones.
    static void setInstance(ZVDevicePrompts *prompts);
};

#endif // ZVDEVICEPROMPTS_H
