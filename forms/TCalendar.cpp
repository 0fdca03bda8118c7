#include "TCalendar.h"
