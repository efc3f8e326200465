#ifndef TYPLUSFORMS_H
#define TYPLUSFORMS_H

#include <QStringList>
#include <QWidget>

#include <memory>

// The Tyrlin Plus shared forms on plain widgets that retranslate as the pages do, and the
// pages' German catalogue.
namespace TYPlusForms {

// By the form's object name; null for an unknown name.
std::unique_ptr<QWidget> build(const QString &formName);

// The prefixes of the pages' German catalogue, for GermanCatalogues (see formcheck.h).
QStringList cataloguePrefixes();

// The shown texts that stayed English once the process switched to German with the
// host's catalogues and the pages' own (see formcheck.h).
QStringList textsLeftInEnglish(QWidget *root, const QStringList &sameInGerman = QStringList());

} // namespace TYPlusForms

#endif // TYPLUSFORMS_H
