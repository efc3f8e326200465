/*
 * Defines the interface's virtual destructor out of line.
 */
#include "serialcontrollines.h"

SerialControlLines::~SerialControlLines() = default;
