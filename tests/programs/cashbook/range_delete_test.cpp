#include "cashbook_fixture.h"
