#include "TSpinButton.h"
