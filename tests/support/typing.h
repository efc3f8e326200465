#ifndef TYPING_H
#define TYPING_H

#include <QLineEdit>
#include <QtTest>

// What the user types into a line edit: its text selected and deleted, the new one typed key
// by key, then finished with Return.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

#endif // TYPING_H
