/*
 * Shows the window, then closes the splash at once without waiting for the window to be exposed.
 */
#include "startupsplash.h"

#include <QSplashScreen>

void showMainWindowAfterSplash(QSplashScreen &splash, QWidget &window)
{
    window.show();
    splash.close();
}
