/*
 * Fills the shared receiver teach-in's scan and failsafe dialogs with this family's forms. Each
 * builder sets up its form on the given dialog and returns the buttons that the shared logic uses.
 */
#include "typlusfblv50teachindialogs.h"
#include <forms/ZVFailsafeDialog.h>
#include <forms/ZVRxScanDialog.h>

namespace {

FBLv50ReceiverTeachIn::Dialogs::ScanButtons buildScanDialog(QDialog *dialog)
{
    // The Ui object is a local; only the widgets it creates, which the dialog owns, outlive the
    // call.
    Ui_ZVRxScanDialog ui;
    ui.setupUi(dialog);
    return {ui.pushButton, ui.okButton, ui.cancelButton};
}

FBLv50ReceiverTeachIn::Dialogs::FailsafeButtons buildFailsafeDialog(QDialog *dialog)
{
    Ui_ZVFailsafeDialog ui;
    ui.setupUi(dialog);
    return {ui.okButton, ui.cancelButton};
}

} // namespace

const FBLv50ReceiverTeachIn::Dialogs &typlusFBLv50TeachInDialogs()
{
    static const FBLv50ReceiverTeachIn::Dialogs dialogs = {buildScanDialog, buildFailsafeDialog};
    return dialogs;
}
