#include "Aboutbx.h"
