#ifndef KM5X1PROCESSDRIVER_H
#define KM5X1PROCESSDRIVER_H

#include <km5x1driver.h>
#include <processdriver.h>

using KM5x1ProcessDriver = ProcessDriver<KM5x1Driver>;

#endif // KM5X1PROCESSDRIVER_H
