#ifndef SCRIPTEDPROMPTS_H
#define SCRIPTEDPROMPTS_H

#include <zvdeviceprompts.h>

#include <QList>

#include <functional>

// Answers the pages' prompts without modal loops and records what was asked.
class ScriptedPrompts : public ZVDevicePrompts
{
public:
    struct Prompt
    {
        Severity severity;
        QString title;
        QString text;
    };

    bool ask(QWidget *, Severity severity, const QString &title, const QString &text) override
    {
        asked.append({severity, title, text});
        whilePrompting();
        return answer;
    }
    void tellFailure(QWidget *, const QString &title, const QString &text) override
    {
        failures.append({Critical, title, text});
        whilePrompting();
    }
    void tellNotice(QWidget *, const QString &title, const QString &text) override
    {
        notices.append({Question, title, text});
        whilePrompting();
    }
    QString openFileName(QWidget *, const QString &caption, const QString &filter) override
    {
        fileDialogs.append({Question, caption, filter});
        whilePrompting();
        return fileName;
    }

    bool answer = false;
    QString fileName;
    // Runs while a prompt would be open, as its modal loop would.
    std::function<void()> whilePrompting = [] {
    };

    QList<Prompt> asked;
    QList<Prompt> failures;
    QList<Prompt> notices;
    QList<Prompt> fileDialogs; // caption in title, filter in text
};

#endif // SCRIPTEDPROMPTS_H
