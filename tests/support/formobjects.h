#ifndef FORMOBJECTS_H
#define FORMOBJECTS_H

// What the tests of generated forms share: fixture lines, and how to find the form's own objects
// and where its layouts put them.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QObject>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

// Lines of a fixture file, comments and blank lines left out, split at ';'.
inline QList<QStringList> fixtureLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QStringList> rows;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        rows << QString::fromUtf8(line).split(QLatin1Char(';'));
    }
    return rows;
}

// The page an object lives on, or the top-level widget for what lives beside the pages.
inline QObject *sectionOf(QObject *object, QWidget *form)
{
    for (QObject *up = object; up && up != form; up = up->parent()) {
        if (up->parent()
            && up->parent()->objectName() == QLatin1String("qt_tabwidget_stackedwidget"))
            return up;
    }
    return form;
}

// Whether `object` belongs to the form itself, not to the inside of one of its own widget classes.
inline bool ofTheForm(QWidget *form, QObject *object)
{
    for (QObject *above = object->parent(); above && above != form; above = above->parent()) {
        if (!QByteArray(above->metaObject()->className()).startsWith('Q'))
            return false;
    }
    return true;
}

// Named by the form itself, not by the toolkit inside the tab bar.
inline bool isFormObject(QObject *object, QWidget *form)
{
    if (object->objectName().isEmpty() || object->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (QObject *up = object->parent(); up && up != form; up = up->parent()) {
        if (qobject_cast<QTabBar *>(up))
            return false;
    }
    return ofTheForm(form, object);
}

// Where a widget or layout sits in the layout that holds it, after that layout's name: (row,
// column, row span, column span) in a grid, the row and role in a form layout, the index in a
// box; empty for what no layout holds.
inline QString placeOf(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    auto *layout = qobject_cast<QLayout *>(object);
    QObject *up = widget ? static_cast<QObject *>(widget->parentWidget()) : object->parent();
    QList<QLayout *> candidates;
    if (auto *upWidget = qobject_cast<QWidget *>(up)) {
        if (upWidget->layout())
            candidates << upWidget->layout();
        candidates << upWidget->findChildren<QLayout *>();
    } else if (auto *upLayout = qobject_cast<QLayout *>(up)) {
        candidates << upLayout;
    }
    for (QLayout *holder : candidates) {
        for (int i = 0; i < holder->count(); ++i) {
            QLayoutItem *item = holder->itemAt(i);
            if (!(widget && item->widget() == widget) && !(layout && item->layout() == layout))
                continue;
            const QString place = holder->objectName() + QLatin1Char(' ');
            if (auto *grid = qobject_cast<QGridLayout *>(holder)) {
                int row, column, rowSpan, columnSpan;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                return place
                        + QStringLiteral("%1,%2,%3,%4")
                                  .arg(row)
                                  .arg(column)
                                  .arg(rowSpan)
                                  .arg(columnSpan);
            }
            if (auto *form = qobject_cast<QFormLayout *>(holder)) {
                int row;
                QFormLayout::ItemRole role;
                form->getItemPosition(i, &row, &role);
                static const char *const roles[] = {"label", "field", "spanning"};
                return place + QString::number(row) + QLatin1Char(',') + QLatin1String(roles[role]);
            }
            return place + QString::number(i);
        }
    }
    return QString();
}

// The form's own object of that name, the form included.
inline QObject *named(QWidget *form, const QString &name)
{
    if (form->objectName() == name)
        return form;
    for (QObject *object : form->findChildren<QObject *>(name)) {
        if (ofTheForm(form, object))
            return object;
    }
    return nullptr;
}

// Runs a form generator (python, script FOLDER) into a fresh folder: the files that it writes
// other than the committed ones in `committed`, or why it failed; empty when all are the same.
inline QString regeneratedDifference(const QString &python, const QString &script,
                                     const QString &committed, const QStringList &files)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return QStringLiteral("no temporary folder");
    QProcess generator;
    generator.start(python, {script, folder.path()});
    if (!generator.waitForFinished(20000) || generator.exitCode() != 0)
        return script + QStringLiteral(" failed: ") + QString::fromLocal8Bit(generator.readAllStandardError());
    QStringList differing;
    for (const QString &file : files) {
        QFile made(folder.filePath(file));
        QFile kept(QDir(committed).filePath(file));
        if (!made.open(QIODevice::ReadOnly) || !kept.open(QIODevice::ReadOnly)
            || made.readAll() != kept.readAll())
            differing << file;
    }
    return differing.isEmpty() ? QString()
                               : differing.join(QLatin1Char(' ')) + QStringLiteral(": run ")
                    + script + QStringLiteral(" again");
}

#endif // FORMOBJECTS_H
