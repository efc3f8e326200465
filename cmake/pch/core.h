// The Qt headers that every source file of a target without widgets may parse.
#include <QtCore>
