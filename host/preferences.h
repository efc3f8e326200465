#ifndef PREFERENCES_H
#define PREFERENCES_H

#include <QObject>
#include <QScopedPointer>
#include <QStringList>

class QWidget;
class PreferencesPrivate;

// The user-interface language and the translations of the whole process:
// every registered translation-file prefix is loaded for the chosen language
// (or the system locale) and installed in the application.
class Preferences : public QObject
{
    Q_OBJECT

public:
    explicit Preferences(QObject *parent = nullptr);
    ~Preferences() override;

    void load();

    // Empty means automatic (the system locale).
    QString language() const;
    void setLanguage(const QString &language);

    void showDialog(QWidget *parent);

    void addTranslatorFile(const QString &prefix);
    void addTranslatorFiles(const QStringList &prefixes);
    int removeTranslatorFile(const QString &prefix);
    QStringList translatorFiles() const;

    void reloadTranslators();

private:
    Q_DECLARE_PRIVATE(Preferences)
    QScopedPointer<PreferencesPrivate> d_ptr;
};

#endif // PREFERENCES_H
