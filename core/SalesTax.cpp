#include "SalesTax.h"
