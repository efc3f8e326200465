// The Qt headers of the widget tests: those of the pages and the parts of Qt Test that do
// not depend on which Qt modules a test links (qtest.h does, and stays out).
#include "widgets.h"

#include <QtTest/qsignalspy.h>
#include <QtTest/qtestcase.h>
#include <QtTest/qtestevent.h>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestsystem.h>
