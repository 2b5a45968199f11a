#include "app/widgets/Seite.h"
