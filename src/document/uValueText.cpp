#include "uValueText.h"
