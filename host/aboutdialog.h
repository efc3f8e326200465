#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QDialog>
#include <QScopedPointer>

class AboutDialogPrivate;

// The program's version and build, what it is for, and the legal notices.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AboutDialog() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(AboutDialog)
    QScopedPointer<AboutDialogPrivate> d_ptr;
};

#endif // ABOUTDIALOG_H
