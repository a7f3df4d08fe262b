#include "uSingleInstance.h"
