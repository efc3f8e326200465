#ifndef STARTUPSPLASH_H
#define STARTUPSPLASH_H

class QSplashScreen;
class QWidget;

// Shows the main window and takes the splash screen away. The splash goes
// before the window's first show can open its queued dialog: waiting for the
// window to be exposed (QSplashScreen::finish) runs the event loop, and the
// dialog would run modally inside that wait with the splash still on screen.
void showMainWindowAfterSplash(QSplashScreen &splash, QWidget &window);

#endif // STARTUPSPLASH_H
