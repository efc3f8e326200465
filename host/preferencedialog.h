#ifndef PREFERENCEDIALOG_H
#define PREFERENCEDIALOG_H

#include <QDialog>
#include <QScopedPointer>

class PreferenceDialogPrivate;

// Lets the user choose the interface language and the update check at start.
class PreferenceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferenceDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PreferenceDialog() override;

    // Selects the entry of the language code; an empty or unknown code leaves
    // the selection where it is.
    void selectLanguage(const QString &language);
    // The selected entry's language code, empty for "Auto".
    QString selectedLanguage() const;
    bool isAutoUpdateChecked() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(PreferenceDialog)
    QScopedPointer<PreferenceDialogPrivate> d_ptr;
};

#endif // PREFERENCEDIALOG_H
