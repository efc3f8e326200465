/*
 * Provides the interactive prompts as Qt message boxes and a file dialog, behind one process-wide
 * object that setInstance() can swap for another implementation.
 */
#include "zvdeviceprompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include <memory>

namespace {

std::unique_ptr<ZVDevicePrompts> &current()
{
    // Built on first use and destroyed at exit, together with whatever object it holds by then.
    static std::unique_ptr<ZVDevicePrompts> prompts(new ZVDevicePrompts);
    return prompts;
}

} // namespace

ZVDevicePrompts::~ZVDevicePrompts() = default;

bool ZVDevicePrompts::ask(QWidget *parent, Severity severity, const QString &title,
                          const QString &text)
{
    const QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    // Critical gets the critical box; any other severity gets the question box.
    const QMessageBox::StandardButton answer = severity == Critical
            ? QMessageBox::critical(parent, title, text, buttons, QMessageBox::NoButton)
            : QMessageBox::question(parent, title, text, buttons, QMessageBox::NoButton);
    return answer == QMessageBox::Yes;
}

void ZVDevicePrompts::tellFailure(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

void ZVDevicePrompts::tellNotice(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

QString ZVDevicePrompts::openFileName(QWidget *parent, const QString &caption,
                                      const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

ZVDevicePrompts *ZVDevicePrompts::instance()
{
    return current().get();
}

void ZVDevicePrompts::setInstance(ZVDevicePrompts *prompts)
{
    // reset() deletes the previous object, so a pointer taken from instance() before this call no
    // longer holds.
    current().reset(prompts ? prompts : new ZVDevicePrompts);
}
