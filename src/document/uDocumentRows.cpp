#include "uDocumentRows.h"
